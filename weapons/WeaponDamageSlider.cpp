/*
 * Keeps one weapon type's running damage total and shows it as text and as a bar. Start registers
 * the bar in its type's static pointer; DealDamage then changes the total and the text at once,
 * while the length waits for UpdateDamagePercent, which WeaponDamageSettlementManager calls with
 * the share. Visibility follows the unlock flag and is re-evaluated only when CheckShowOrNot is
 * called.
 */
#include "weapons/WeaponDamageSlider.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "progression/DataManager.h"

namespace df {
namespace {

// The bar grows leftwards from its right end while its number rides along its left end.
constexpr Vec3 kEmptyImagePosition{100, 0, 0}, kFullImagePosition{0, 0, 0};
// The x position plus half the width is 100 at both ends of the range, which holds the right end
// still.
constexpr Vec2 kEmptyImageSize{0, 20}, kFullImageSize{200, 50};
constexpr Vec3 kEmptyTextPosition{60, 0, 0}, kFullTextPosition{-137, 0, 0};

// A float holds about seven significant digits; rounding there first keeps 0.35 from reading as 0.3.
double SignificantDigits(double value) {
    // The logarithm of zero is minus infinity, which can't be converted to int, so zero and
    // non-finite values leave first.
    if (value == 0 || !std::isfinite(value)) return value;
    // The float 0.35 is really 0.34999999; its logarithm floors to -1, giving 7 decimals and 0.35
    // again, which FormatDamage turns into 0.4. From a million up no decimals are left to round
    // and the value passes unchanged.
    const int decimals = 6 - int(std::floor(std::log10(std::fabs(value))));
    if (decimals <= 0) return value;
    const double scale = std::pow(10.0, decimals);
    return std::round(value * scale) / scale;
}

}  // namespace

std::string WeaponDamageSlider::FormatDamage(float value) {
    const double tenths = std::round(SignificantDigits(value) * 10.0);  // halves away from zero
    // A small negative value rounds to minus zero, which would print as -0.0; the test replaces it
    // with plain zero.
    return fmt::format("{:.1f}", tenths == 0 ? 0.0 : tenths / 10.0);
}

void WeaponDamageSlider::Awake() { damageSliderImage = GetComponentInChildren<Image>(); }

void WeaponDamageSlider::Start() {
    StaticOfType() = this;
    UpdateDamageText();
    CheckShowOrNot();
}

void WeaponDamageSlider::OnDestroy() {
    // Clears the pointer only if it is still this bar's own, so a later bar of the same type keeps
    // its registration.
    if (StaticOfType() == this) StaticOfType() = nullptr;
}

// Returns a reference to the pointer itself, so Start and OnDestroy can assign through it.
WeaponDamageSlider*& WeaponDamageSlider::StaticOfType() const {
    switch (thisWeaponDamageSliderType) {
        case WeaponDamageSliderType::missile: return missileWeaponDamageSlider;
        case WeaponDamageSliderType::laser: return laserWeaponDamageSlider;
        case WeaponDamageSliderType::lightning: return lightningWeaponDamageSlider;
        case WeaponDamageSliderType::teslaTower: return teslaTowerWeaponDamageSlider;
        case WeaponDamageSliderType::gun: break;
    }
    return gunWeaponDamageSlider;
}

bool WeaponDamageSlider::WeaponUnlocked() const {
    switch (thisWeaponDamageSliderType) {
        case WeaponDamageSliderType::missile: return DataManager::weaponMissileUnlocked;
        case WeaponDamageSliderType::laser: return DataManager::weaponLaserUnlocked;
        case WeaponDamageSliderType::lightning: return DataManager::weaponLightningUnlocked;
        case WeaponDamageSliderType::teslaTower: return DataManager::weaponTeslaTowerUnlocked;
        case WeaponDamageSliderType::gun: break;
    }
    return DataManager::weaponGunUnlocked;
}

void WeaponDamageSlider::DealDamage(float damage) {
    damageTotal += damage;
    UpdateDamageText();
}

void WeaponDamageSlider::UpdateDamageText() {
    if (damageTotalText) damageTotalText->text = FormatDamage(damageTotal);
}

void WeaponDamageSlider::ResetDamageValue() {
    damageTotal = 0;
    UpdateDamageText();
}

void WeaponDamageSlider::Show() { transform().SetLocalScale(kShownScale); }

// Scaling to zero leaves the object active, so a hidden bar stays registered and keeps counting
// damage.
void WeaponDamageSlider::Hide() { transform().SetLocalScale(0); }

void WeaponDamageSlider::CheckShowOrNot() {
    if (WeaponUnlocked())
        Show();
    else
        Hide();
}

void WeaponDamageSlider::UpdateDamagePercent(float _percent) {
    // The positions and sizes are meant for shares from 0 to 1; clamping keeps the bar within its
    // two end states.
    const float p = Mathf::Clamp01(_percent);
    if (damageSliderImage) {
        // At a share of 0.5 the image sits at x 50 with size 100 by 35, and the label below goes
        // to x -38.5.
        damageSliderImage->transform().SetLocalPosition(Vec3::Lerp(kEmptyImagePosition, kFullImagePosition, p));
        damageSliderImage->rectTransform().SetSizeDelta(Vec2::Lerp(kEmptyImageSize, kFullImageSize, p));
    }
    if (Text* label = GetComponentInChildren<Text>())
        label->transform().SetLocalPosition(Vec3::Lerp(kEmptyTextPosition, kFullTextPosition, p));
}

}  // namespace df
