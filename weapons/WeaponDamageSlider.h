// One bought weapon's damage bar on the heads-up display: the damage it dealt this wave, as a number
// and as a bar whose length is its share of the best weapon's total. Shown only while it is unlocked.
#pragma once
#include <string>

#include "engine/core/Component.h"

namespace df {

class Image;
class Text;

class WeaponDamageSlider : public Component {
public:
    enum class WeaponDamageSliderType { gun = 0, missile = 1, laser = 2, lightning = 3, teslaTower = 4 };

    // The bars the weapons reach, one per type, set by each bar when it first becomes active.
    static inline WeaponDamageSlider* gunWeaponDamageSlider = nullptr;
    static inline WeaponDamageSlider* missileWeaponDamageSlider = nullptr;
    static inline WeaponDamageSlider* laserWeaponDamageSlider = nullptr;
    static inline WeaponDamageSlider* lightningWeaponDamageSlider = nullptr;
    static inline WeaponDamageSlider* teslaTowerWeaponDamageSlider = nullptr;

    static constexpr float kShownScale = 0.63f;

    Image* damageSliderImage = nullptr;
    float damageTotal = 0;
    Text* damageTotalText = nullptr;
    WeaponDamageSliderType thisWeaponDamageSliderType = WeaponDamageSliderType::gun;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void DealDamage(float damage);
    void UpdateDamageText();
    void ResetDamageValue();
    void Show();
    void Hide();
    void CheckShowOrNot();
    void UpdateDamagePercent(float _percent);

    // A total under the pattern "#0.0": one decimal, halves rounded away from zero.
    static std::string FormatDamage(float value);

private:
    WeaponDamageSlider*& StaticOfType() const;
    bool WeaponUnlocked() const;
};

}  // namespace df
