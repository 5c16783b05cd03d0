// The game's single orthographic camera: the mothership and battlefield framings, following the child
// ship, jumps when a flight is skipped, the zoom that fits the gun range, the hit shake, and the upgrade
// tree root scaled with the zoom so the tree keeps its size on screen.
#pragma once
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vec.h"

namespace df {

class MainCam : public Component {
public:
    enum class CamState : int32_t { Normal = 0, FellowChildShip = 1 };

    static inline MainCam* instance = nullptr;

    // The two framings, and the size the tree root is drawn for.
    static constexpr Vec3 kPlantPos{0, 9.5f, -15.4f};
    static constexpr Vec3 kMotherShipPos{0, 41.28f, -15.4f};
    static constexpr float kNormalTreeSize = 6.65f;

    CamState thisCamState = CamState::Normal;  // its start value is a scene setting
    Vec3 offset;
    GameObject* upgradeTreeManagerRoot = nullptr;
    Ref<GameObject> followed;  // the child ship while the camera follows it

    static float plantCamSize();
    static float motherShipCamSize();

    void Awake() override;
    void FixedUpdate() override;
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }

    void ShowBattleField();
    void ShowUpgrade() { ShowBattleField(); }
    void TurnToShowMotherShipSize();
    void UpgradeTreeManagerRootBackToNormalScale() { SetRootScale(1); }
    void TurnToBattleFieldViewFast();
    void BeginFellowChildShip(GameObject& ship);
    void EndFellowShipInPlantAndMoveToTargetPos();
    void SkipToPlantPos();
    void SkipToMotherShipPos();
    void SkipLandingAnimationEndFellowChildShip() { thisCamState = CamState::Normal; }
    // Back to the mothership framing, which the space backdrop covers; the follow left it below.
    void EndFellowChildShipInSpace();
    void CamShake();
    void ChangeViewRange();

private:
    void ZoomTo(float size);
    void SetRootScale(float scale);
};

}  // namespace df
