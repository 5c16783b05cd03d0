// The object templates of the weapons with their tuning: the gun and the missile launcher (copied by
// the weapon roster), the bullets, missile, laser and chain discharge, the damage number and the
// cool-down ring; and builders for the scene's single weapons, made the same way.
#pragma once

namespace df {

class GameObject;

// The scene's gun and launcher templates are built from these, so the roster's copies are built alike.
inline constexpr const char* kGunTemplatePath = "Weapons/gun";
inline constexpr const char* kMissileLauncherTemplatePath = "Weapons/missileLuncher";

void RegisterWeaponTemplates();

GameObject* BuildLaserSpawner();
GameObject* BuildLightningFence();
GameObject* BuildTeslaTower();

}  // namespace df
