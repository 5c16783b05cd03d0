/*
 * Hangs a cool-down ring on the weapon, moves it to the weapon's position and empties it.
 * weaponCDIcon stays null if the ring can't be made, so its users must check it; a subclass with
 * its own Awake must call this one.
 */
#include "weapons/WeaponBase.h"

#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "weapons/WeaponCDIcon.h"

namespace df {

void WeaponBase::Awake() {
    GameObject* icon = Instantiate(Resources::LoadTemplate(WeaponCDIcon::kTemplatePath), &transform());
    if (!icon) return;
    icon->transform().SetPosition(transform().position());
    weaponCDIcon = icon->GetComponent<WeaponCDIcon>();
    if (weaponCDIcon) weaponCDIcon->SetCDCircle(0);
}

}  // namespace df
