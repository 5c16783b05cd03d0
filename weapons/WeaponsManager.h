// The roster of the bought weapons: builds the guns and missile launchers from the registry (count
// and unlock flags), switches the laser spawner, the lightning fence and the tesla tower on or off,
// and makes every weapon re-read its stats. It sits at the base, the centre of the weapon circles.
#pragma once
#include <vector>

#include "engine/core/Component.h"

namespace df {

class GunController;
class LaserSpawnerController;
class LightningFenceController;
class MissileLauncherController;
class TeslaTowerController;

class WeaponsManager : public Component {
public:
    static inline WeaponsManager* instance = nullptr;
    static constexpr float kGunCircleRadius = 0.4f;
    static constexpr float kGunCircleStart = 0.375f;  // of a turn: the first gun stands at 135°
    static constexpr float kLauncherCircleRadius = 1;
    static constexpr float kLauncherCircleStart = -0.125f;  // the first launcher at -45°

    // Scene objects, set by the scene. The two templates are kept switched off.
    GunController* gunControllerTemplate = nullptr;
    std::vector<Ref<GunController>> gunControllerList;
    MissileLauncherController* missileLauncherTemplate = nullptr;
    std::vector<Ref<MissileLauncherController>> missileLauncherList;
    LaserSpawnerController* laserSpawnerObject = nullptr;
    LightningFenceController* lightningFenceControllerObject = nullptr;
    TeslaTowerController* teslaTowerControllerObject = nullptr;

    void Awake() override { instance = this; }
    void Start() override;
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }

    void GetWeapons();
    void UpdateWeaponDatas();

private:
    void GetGuns();
    void GetMissileLaunchers();
    void PlaceLightningFence();
    // A copy of a template object as a child of the roster, at the i-th of n places on a circle.
    template <typename T>
    T* CopyOnCircle(T& original, int i, int n, float radius, float startTurn);
};

}  // namespace df
