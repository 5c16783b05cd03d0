/*
 * Flies the ship through a cycle of states. ShipGO starts the way down, which passes through
 * landing to landed; ShipLaunch starts the way back, which ends docked at the mothership. Update
 * runs the current state's step, and the flight steps move on by distance to the target, switching
 * flames, sound and camera as they go. The two Skip methods jump straight to an end state.
 */
#include "flow/ChildShip.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/input/ClickArea.h"
#include "engine/resources/Resources.h"
#include "engine/time/Time.h"
#include "flow/SpaceRoot.h"
#include "fx/AudioManager.h"
#include "fx/EffectManager.h"
#include "fx/MainCam.h"
#include "mining/DiamondInSpace.h"
#include "text/DialoguePanel.h"
#include "text/TipPanel.h"
#include "waves/Base.h"

namespace df {
namespace {

// Flight tuning: top speed, acceleration, braking and the distances that change the phase.
constexpr float kTopSpeed = 3.5f;
// Per second, each second: from rest, the top speed of 3.5 takes 7 seconds.
constexpr float kAcceleration = 0.5f;
constexpr float kLandingBrake = 1.5f;
constexpr float kDescentSpeed = 1.5f;
constexpr float kDockingBrake = 1;
// Used on both flights: it starts the landing near the base and the braking near the mothership.
constexpr float kBrakingDistance = 5;
constexpr float kTouchdownDistance = 0.1f;
constexpr float kDockedDistance = 0.2f;
// Share of the remaining turn made at each Update; towards a fixed direction, about 37% is left
// after 100 updates.
constexpr float kTurnShare = 0.01f;
constexpr float kLandingCompletedDelay = 1;
// Batches of diamonds fly as bigger diamonds.
constexpr int32_t kBigBatch = 100, kMidBatch = 10;
constexpr float kBigBatchScale = 10, kMidBatchScale = 2.5f;

const Vec3 kUp{0, 1, 0};
const Vec3 kRight{1, 0, 0};

}  // namespace

void ChildShip::Awake() {
    instance = this;
    shipAudio = GetComponentInChildren<AudioSource>(true);
    if (shipAudio) {
        shipAudio->Stop();
        shipAudio->SetVolume(0);
    }
}

// Without a base the ship heads for the world's origin.
Vec3 ChildShip::BasePosition() const { return Base::instance ? Base::instance->transform().position() : Vec3::zero(); }

Vec3 ChildShip::HangingPosition() const {
    // Without a hanging point the ship's own position stands in, so its distance to the dock is
    // zero.
    return childShipHangingPos ? childShipHangingPos->transform().position() : transform().position();
}

// Applies shipDir to the transform, so it must follow each change of shipDir. Forward stays on z
// and the ship's up axis points along shipDir, which keeps the turn flat on the screen.
void ChildShip::GetRotation() { transform().SetRotation(Quat::LookRotation({0, 0, 1}, shipDir)); }

void ChildShip::SetFlames(bool engine, bool braking) {
    if (engineFireEffect) engineFireEffect->SetActive(engine);
    SetBrakingFlames(braking);
}

void ChildShip::SetBrakingFlames(bool on) {
    for (GameObject* flame : slowDownFireEffects)
        if (flame) flame->SetActive(on);
}

void ChildShip::SetVolume(float volume) {
    if (shipAudio) shipAudio->SetVolume(volume);
}

// Starts the sound at volume 0; on the flight back UpdateBackToMotherShip raises it with the
// speed.
void ChildShip::RunSilently() {
    SetVolume(0);
    if (shipAudio) shipAudio->Play();
}

void ChildShip::SetColliderEnabled(bool enabled) {
    if (auto* area = GetComponent<BoxCollider2D>()) area->SetEnabled(enabled);
}

void ChildShip::OnMouseUpAsButton() {
    if (SpaceRoot::instance) SpaceRoot::instance->ChildShipClick();
}

void ChildShip::ShipGO() {
    GetRotation();
    thisShipState = ShipState::toPlant;
    if (MainCam::instance) MainCam::instance->BeginFellowChildShip(gameObject());
    if (engineFireEffect) engineFireEffect->SetActive(true);
    if (TipPanel::instance) TipPanel::instance->ShowSkipAnimationTip();
    if (shipAudio) shipAudio->Play();
}

void ChildShip::ShipLaunch() {
    // The landing moves at its own fixed rate and leaves speed above zero, so the way back has to
    // start from a reset.
    speed = 0;
    thisShipState = ShipState::backToMotherShip;
    if (MainCam::instance) MainCam::instance->BeginFellowChildShip(gameObject());
    if (engineFireEffect) engineFireEffect->SetActive(true);
    if (EffectManager::instance)
        EffectManager::instance->SpawnEffect("shipLandedEffect", transform().position(), Quat::identity());
    RunSilently();
}

void ChildShip::LandingCompleted() {
    if (SpaceRoot::instance) SpaceRoot::instance->Hide();
}

// Sets the landed pose only: the touchdown effect, the camera's change to the battlefield and the
// delayed LandingCompleted belong to UpdateLanding and are not started here.
void ChildShip::SkipLandingAnimation() {
    thisShipState = ShipState::landed;
    transform().SetPosition(BasePosition());
    shipDir = kUp;
    GetRotation();
    SetFlames(false, false);
    RunSilently();
}

// Sets the docked pose only; SpaceRoot's ShipBack and the return dialogue come from
// UpdateBackToMotherShip.
void ChildShip::SkipBackAnimation() {
    thisShipState = ShipState::withMotherShip;
    transform().SetPosition(HangingPosition());
    shipDir = kRight;
    GetRotation();
    SetFlames(false, false);
    RunSilently();
}

void ChildShip::MoveDiamondToMotherShip(int32_t value) {
    GameObject* diamond =
        Instantiate(Resources::LoadTemplate("Prefab/diamondInSpace"), transform().position(), Quat::identity());
    if (!diamond) return;
    if (auto* flying = diamond->GetComponent<DiamondInSpace>()) flying->motherShipLibrary = motherShipLibrary;
    // Only the exact batch sizes are enlarged: 100 gives ten times the template's scale, 10 gives
    // 2.5 times, and 50 keeps it as it is.
    const float factor = value == kBigBatch ? kBigBatchScale : value == kMidBatch ? kMidBatchScale : 1;
    diamond->transform().SetLocalScale(diamond->transform().localScale() * factor);
}

void ChildShip::Update() {
    const float f = Time::deltaTime;
    switch (thisShipState) {
        case ShipState::toPlant: UpdateToPlant(f); break;
        case ShipState::landing: UpdateLanding(f); break;
        // Set again at every update, so the ship stays with the base if that moves.
        case ShipState::landed: transform().SetPosition(BasePosition()); break;
        case ShipState::backToMotherShip: UpdateBackToMotherShip(f); break;
        case ShipState::withMotherShip: break;
    }
}

void ChildShip::UpdateToPlant(float f) {
    const Vec3 base = BasePosition();
    Vec3 p = transform().position();
    // The blend is not brought back to length 1, so during a sharp turn shipDir is shorter and the
    // ship flies slower than speed.
    shipDir = Vec3::LerpUnclamped(shipDir, (base - p).normalized(), kTurnShare);
    GetRotation();
    p = p + shipDir * (f * speed);
    transform().SetPosition(p);
    if (Vec3::Distance(p, base) < kBrakingDistance) {
        thisShipState = ShipState::landing;
        if (speed > 0) speed -= kLandingBrake * f;
        SetFlames(false, true);
        if (MainCam::instance) MainCam::instance->EndFellowShipInPlantAndMoveToTargetPos();
        if (shipAudio) shipAudio->Stop();
        AudioManager::PlayClip("childShipSlowDown");
    } else if (speed < kTopSpeed) {
        speed += kAcceleration * f;
    }
    // Volume follows speed: 1.75 of 3.5 gives half.
    SetVolume(speed / kTopSpeed);
}

void ChildShip::UpdateLanding(float f) {
    const Vec3 base = BasePosition();
    Vec3 p = transform().position();
    shipDir = Vec3::LerpUnclamped(shipDir, kUp, kTurnShare);
    GetRotation();
    // Moves straight at the base while shipDir swings upright on its own, so the ship can descend
    // with its nose up. The last 5 units take a little over 3 seconds.
    p = p + (base - p).normalized() * (kDescentSpeed * f);
    transform().SetPosition(p);
    if (Vec3::Distance(p, base) >= kTouchdownDistance) return;
    // Leaving the landing state makes the steps below run once per landing.
    thisShipState = ShipState::landed;
    SetBrakingFlames(false);
    // SpaceRoot is hidden a second after touchdown, while the effect and the battlefield view
    // start at once.
    DF_INVOKE(LandingCompleted, kLandingCompletedDelay);
    if (EffectManager::instance) EffectManager::instance->SpawnEffect("shipLandedEffect", p, Quat::identity());
    if (MainCam::instance) MainCam::instance->ShowBattleField();
}

void ChildShip::UpdateBackToMotherShip(float f) {
    const Vec3 hanging = HangingPosition();
    Vec3 p = transform().position();
    const float d = Vec3::Distance(hanging, p);
    if (d > kBrakingDistance && speed < kTopSpeed) speed += kAcceleration * f;
    if (d <= kBrakingDistance) {
        // Braking must leave some speed to reach the dock: from 3.5, slowing by 1 over 4.8 units
        // leaves about 1.6. Change the brake, the top speed and the braking distance together.
        if (speed > 0) speed -= kDockingBrake * f;
        shipDir = Vec3::LerpUnclamped(shipDir, kRight, kTurnShare);
        GetRotation();
        SetFlames(false, true);
    }
    SetVolume(speed / kTopSpeed);
    p = p + (hanging - p).normalized() * (f * speed);
    transform().SetPosition(p);
    if (Vec3::Distance(hanging, p) >= kDockedDistance) return;
    SetVolume(0);
    if (shipAudio) shipAudio->Stop();
    thisShipState = ShipState::withMotherShip;
    // Closes the remaining gap of up to 0.2, so the ship hangs exactly in place before SpaceRoot
    // is told.
    transform().SetPosition(hanging);
    shipDir = kRight;
    GetRotation();
    SetBrakingFlames(false);
    if (SpaceRoot::instance) SpaceRoot::instance->ShipBack();
    if (DialoguePanel::instance) DialoguePanel::instance->StartDialoguesWithString("safeBack");
}

}  // namespace df
