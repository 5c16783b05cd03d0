/*
 * Zoom and position are driven separately: the zoom tweens the orthographic size, while the
 * position changes by jumps, settling tweens or the follow step in FixedUpdate.
 * BeginFellowChildShip stores the ship and an offset, and the follow runs until an ending call
 * sets the state back to Normal. Both framing sizes scale with the view range option, and the tree
 * root is scaled by that size over kNormalTreeSize.
 */
#include "fx/MainCam.h"

#include "engine/core/GameObject.h"
#include "engine/platform/Application.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"
#include "progression/DataManager.h"
#include "progression/GameState.h"
#include "progression/OptionsManager.h"

namespace df {
namespace {

constexpr float kAwakeHeight = 40;
constexpr float kZoomSeconds = 0.5f;
constexpr float kFollowHeight = 9;
// Share of the remaining gap closed per physics step, not per second: a gap of 10 units shrinks by
// 0.2 in the first step and by less in each later one.
constexpr float kFollowShare = 0.02f;
constexpr float kSettleSeconds = 2;
constexpr float kAndroidRangeTrim = 0.5f;
constexpr float kAndroidMotherShipSize = 5.5f;
constexpr float kShakeSeconds = 0.1f, kShakeStrength = 0.25f, kShakeRandomness = 25;
constexpr int kShakeVibrato = 40;

bool OnAndroid() { return Application::platform == RuntimePlatform::android; }

}  // namespace

// A gun range of 7 with a view range of 1.2 gives 7 * 1.2 = 8.4, or (7 - 0.5) * 1.2 = 7.8 on
// Android.
float MainCam::plantCamSize() {
    const float range = DataManager::gunRangeValueCurrent() - (OnAndroid() ? kAndroidRangeTrim : 0);
    return range * OptionsManager::viewRangeValue;
}

float MainCam::motherShipCamSize() {
    return (OnAndroid() ? kAndroidMotherShipSize : kNormalTreeSize) * OptionsManager::viewRangeValue;
}

void MainCam::Awake() {
    instance = this;
    transform().SetLocalPosition({0, kAwakeHeight, transform().position().z});
}

void MainCam::ZoomTo(float size) {
    auto* camera = GetComponent<Camera>();
    if (!camera) return;
    Tween::Float(*camera, TweenProperty::orthographicSize, [camera] { return camera->orthographicSize; },
                 [camera](float value) { camera->orthographicSize = value; }, size, kZoomSeconds);
}

void MainCam::SetRootScale(float scale) {
    if (upgradeTreeManagerRoot) upgradeTreeManagerRoot->transform().SetLocalScale(scale);
}

void MainCam::ShowBattleField() {
    ZoomTo(plantCamSize());
    // The root takes its final scale at once, while the camera needs kZoomSeconds to reach the
    // matching size.
    SetRootScale(plantCamSize() / kNormalTreeSize);
}

void MainCam::TurnToShowMotherShipSize() {
    ZoomTo(motherShipCamSize());
    SetRootScale(motherShipCamSize() / kNormalTreeSize);
}

void MainCam::TurnToBattleFieldViewFast() {
    if (auto* camera = GetComponent<Camera>()) {
        // A zoom still running would go on overwriting the size set below.
        Tween::Kill(*camera);
        camera->orthographicSize = plantCamSize();
    }
}

void MainCam::BeginFellowChildShip(GameObject& ship) {
    thisCamState = CamState::FellowChildShip;
    followed = &ship;
    // The zero x centres the camera on the ship; z keeps the present depth gap, so the follow
    // starts without a pull in depth.
    offset = {0, kFollowHeight, transform().position().z - ship.transform().position().z};
}

void MainCam::EndFellowShipInPlantAndMoveToTargetPos() {
    // Leaving the follow state stops FixedUpdate from moving the camera against the settling
    // tween.
    thisCamState = CamState::Normal;
    // The whole framing, not only the height: the turning flight leaves the camera off to one side.
    Tween::LocalMove(transform(), kPlantPos, kSettleSeconds);
}

void MainCam::EndFellowChildShipInSpace() {
    thisCamState = CamState::Normal;
    Tween::LocalMove(transform(), kMotherShipPos, kSettleSeconds);
}

void MainCam::SkipToPlantPos() { transform().SetPosition(kPlantPos); }

void MainCam::SkipToMotherShipPos() { transform().SetPosition(kMotherShipPos); }

void MainCam::CamShake() {
    if (!OptionsManager::camShakeOn) return;
    Tween::ShakeRotation(transform(), kShakeSeconds, Vec3::one() * kShakeStrength, kShakeVibrato, kShakeRandomness);
}

void MainCam::ChangeViewRange() {
    if (CurrentGameState::Is(GameState::playing))
        ShowBattleField();
    else
        TurnToShowMotherShipSize();
}

void MainCam::FixedUpdate() {
    if (thisCamState != CamState::FellowChildShip || !followed) return;
    const Vec3 target = followed->transform().position() + offset;
    transform().SetPosition(Vec3::LerpUnclamped(transform().position(), target, kFollowShare));
}

}  // namespace df
