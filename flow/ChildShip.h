// The small ship that carries the player between the mothership and the base: the flight down, the
// landing, the stay on the planet and the flight back, each on scaled time.
#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Vec.h"

namespace df {

class AudioSource;
class BoxCollider2D;

class ChildShip : public Component {
public:
    enum class ShipState : int32_t { withMotherShip = 0, toPlant = 1, landing = 2, landed = 3, backToMotherShip = 4 };

    static inline ChildShip* instance = nullptr;

    ShipState thisShipState = ShipState::withMotherShip;  // its start value is a scene setting
    Vec3 shipDir{1, 0, 0};
    float speed = 0;
    GameObject* childShipHangingPos = nullptr;
    GameObject* motherShipLibrary = nullptr;
    GameObject* engineFireEffect = nullptr;
    std::vector<GameObject*> slowDownFireEffects;
    AudioSource* shipAudio = nullptr;  // found under the ship

    void Awake() override;
    void Start() override { GetRotation(); }
    void Update() override;
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }
    void OnMouseUpAsButton() override;

    void ShipGO();
    void ShipLaunch();
    void LandingCompleted();
    void SkipLandingAnimation();
    void SkipBackAnimation();
    void MoveDiamondToMotherShip(int32_t value);
    void EnableCollider() { SetColliderEnabled(true); }
    void DisableCollider() { SetColliderEnabled(false); }
    void GetRotation();

private:
    void UpdateToPlant(float f);
    void UpdateLanding(float f);
    void UpdateBackToMotherShip(float f);
    void SetFlames(bool engine, bool braking);
    void SetBrakingFlames(bool on);
    void SetVolume(float volume);
    void RunSilently();
    void SetColliderEnabled(bool enabled);
    Vec3 BasePosition() const;
    Vec3 HangingPosition() const;
};

}  // namespace df
