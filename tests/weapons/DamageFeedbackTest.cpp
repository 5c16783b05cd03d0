// Damage numbers over monsters, the per-weapon damage bars and the panel that sizes them.
#include "engine/render/TextMesh.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "fx/DamageValueText.h"
#include "fx/EffectManager.h"
#include "scene/WeaponObjects.h"
#include "tests/weapons/WeaponsFixture.h"
#include "weapons/WeaponDamageSettlementManager.h"

namespace df::test {
namespace {

using Type = WeaponDamageSlider::WeaponDamageSliderType;

// Feeds damage to the weapon bars and to monsters and reads back texts, widths and object counts.
// Each bar keeps its own total and text, while the panel holds damageMax, the common scale, and
// sets the widths from it when it refreshes; a test therefore either calls Refresh or runs enough
// frames. The constructor builds the panel under a canvas and runs one frame before anything is
// measured. The later tests cover the damage numbers and hit effects, which are limited by how
// many are alive at once.
struct DamageFeedbackTest : WeaponsTest {
    DamageFeedbackTest() {
        panel = BuildWeaponDamagePanel(scene->CreateGameObject("Canvas")->transform(), {});
        Frames(1);
    }
    // Looks a bar up by type, so tests do not depend on the order of the list; null means the
    // panel has no such bar.
    WeaponDamageSlider* BarOf(Type type) {
        for (WeaponDamageSlider* bar : panel->weaponDamageSliders)
            if (bar->thisWeaponDamageSliderType == type) return bar;
        return nullptr;
    }
    static float Width(const WeaponDamageSlider* bar) { return bar->damageSliderImage->rectTransform().sizeDelta().x; }

    WeaponDamageSettlementManager* panel = nullptr;
};

// 0.25 is an exact half, which the usual half-to-even printing would show as 0.2. 0.35f is stored
// slightly below 0.35, yet 0.4 is expected, so rounding must follow the decimal form and not the
// stored binary value.
TEST(DamageFormat, TotalsShowOneDecimalWithHalvesRoundedAway) {
    struct Case {
        float total;
        const char* shown;
    };
    for (auto [total, shown] : {Case{7.89f, "7.9"}, Case{0, "0.0"}, Case{0.25f, "0.3"}, Case{0.35f, "0.4"},
                                Case{0.04f, "0.0"}, Case{100, "100.0"}, Case{12345.67f, "12345.7"}})
        EXPECT_EQ(WeaponDamageSlider::FormatDamage(total), shown) << total;
}

// Default stream or %g formatting keeps six digits and would turn 1234567 into an exponent form,
// while a fixed number of decimals would add zeros to 10.
TEST(DamageFormat, NumbersShowTheShortestFormWithoutDecimalsForWholes) {
    struct Case {
        float value;
        const char* shown;
    };
    for (auto [value, shown] : {Case{10, "10"}, Case{0.25f, "0.25"}, Case{1.5f, "1.5"}, Case{0.1f, "0.1"},
                                Case{1234567, "1234567"}, Case{800, "800"}})
        EXPECT_EQ(DamageValueText::FormatValue(value), shown) << value;
}

TEST_F(DamageFeedbackTest, EveryBarIsItsTypesStaticAndShowsItsTotal) {
    ASSERT_EQ(panel->weaponDamageSliders.size(), 5u);
    EXPECT_EQ(WeaponDamageSlider::gunWeaponDamageSlider, BarOf(Type::gun));
    EXPECT_EQ(WeaponDamageSlider::missileWeaponDamageSlider, BarOf(Type::missile));
    EXPECT_EQ(WeaponDamageSlider::laserWeaponDamageSlider, BarOf(Type::laser));
    EXPECT_EQ(WeaponDamageSlider::lightningWeaponDamageSlider, BarOf(Type::lightning));
    EXPECT_EQ(WeaponDamageSlider::teslaTowerWeaponDamageSlider, BarOf(Type::teslaTower));
    WeaponDamageSlider* gun = BarOf(Type::gun);
    EXPECT_EQ(gun->damageTotalText->text, "0.0");
    // The text must follow each hit at once, without a refresh of the panel: 7.5 + 0.39 = 7.89,
    // shown as 7.9.
    gun->DealDamage(7.5f);
    gun->DealDamage(0.39f);
    EXPECT_EQ(gun->damageTotalText->text, "7.9");
    gun->ResetDamageValue();
    EXPECT_EQ(gun->damageTotalText->text, "0.0");
}

// A locked weapon's bar is hidden by a zero scale, not by leaving it out, so BarOf still finds it.
// After the unlock flag changes, CheckShowOrNot restores the scale without a frame in between.
TEST_F(DamageFeedbackTest, OnlyTheUnlockedWeaponsBarsShow) {
    EXPECT_GT(BarOf(Type::gun)->transform().localScale().x, 0);
    for (Type locked : {Type::missile, Type::laser, Type::lightning, Type::teslaTower})
        EXPECT_EQ(BarOf(locked)->transform().localScale(), Vec3::zero());
    DataManager::weaponTeslaTowerUnlocked = true;
    BarOf(Type::teslaTower)->CheckShowOrNot();
    EXPECT_EQ(BarOf(Type::teslaTower)->transform().localScale(), BarOf(Type::gun)->transform().localScale());
}

TEST_F(DamageFeedbackTest, BarsRefreshOnEvery31stFrame) {
    WeaponDamageSlider* gun = BarOf(Type::gun);
    // The frame run by the constructor has already been counted, so the counter is set back to
    // make the 30 and 31 below exact.
    panel->frameIndex = 0;
    const float empty = Width(gun);
    gun->DealDamage(5);
    Frames(30);
    EXPECT_EQ(Width(gun), empty);
    Frames(1);
    EXPECT_GT(Width(gun), empty);
    EXPECT_EQ(panel->frameIndex, 0);
}

// The best total is the scale: with 8 and 2, the second bar gets 2 / 8 = a quarter of the full
// width, and a weapon without damage gets none.
TEST_F(DamageFeedbackTest, TheBestWeaponFillsItsBarAndTheOthersShowTheirShare) {
    BarOf(Type::gun)->DealDamage(8);
    BarOf(Type::missile)->DealDamage(2);
    panel->Refresh();
    EXPECT_FLOAT_EQ(panel->damageMax, 8);
    const float full = Width(BarOf(Type::gun));
    const float quarter = Width(BarOf(Type::missile));
    EXPECT_GT(full, 0);
    EXPECT_NEAR(quarter, full / 4, 1e-3f);
    EXPECT_EQ(Width(BarOf(Type::laser)), 0);
    BarOf(Type::gun)->UpdateDamagePercent(2);  // past full is full
    EXPECT_EQ(Width(BarOf(Type::gun)), full);
}

// damageMax never drops below 1, so small totals are not blown up to a full bar: 0.5 / 1 fills
// half and 0.25 / 1 a quarter.
TEST_F(DamageFeedbackTest, BelowOneTheBarsShowAbsoluteDamageAndDamageMaxStaysOne) {
    BarOf(Type::gun)->DealDamage(0.5f);
    BarOf(Type::laser)->DealDamage(0.25f);
    panel->Refresh();
    EXPECT_EQ(panel->damageMax, 1);
    // No bar is full at this scale, so the missile's bar is forced to 100 percent to measure the
    // full width.
    BarOf(Type::missile)->UpdateDamagePercent(1);
    const float full = Width(BarOf(Type::missile));
    EXPECT_NEAR(Width(BarOf(Type::gun)), full / 2, 1e-3f);
    EXPECT_NEAR(Width(BarOf(Type::laser)), full / 4, 1e-3f);

    // 0.5 + 9.5 lifts the maximum to 10. Resetting the gun leaves 0.25 as the best total, but a
    // refresh only raises the maximum, so it takes ResetDamageMaxValue to bring it down.
    BarOf(Type::gun)->DealDamage(9.5f);
    panel->Refresh();
    BarOf(Type::gun)->ResetDamageValue();
    panel->Refresh();
    EXPECT_EQ(panel->damageMax, 10) << "the best total of the wave stays until the wave resets it";
    panel->ResetDamageMaxValue();
    EXPECT_EQ(panel->damageMax, 1);
}

TEST_F(DamageFeedbackTest, ADamageNumberPopsOverItsMonsterAndLivesEightTenthsOfASecond) {
    OptionsManager::damageValueTextOn = true;
    Monster* hit = Post({2, 0, 0});
    hit->Hit(10);
    const auto* number = scene->FindObjectOfType<DamageValueText>();
    ASSERT_NE(number, nullptr);
    ASSERT_NE(number->valueText, nullptr);
    EXPECT_EQ(number->valueText->text, "10");
    EXPECT_EQ(number->valueText->sortingOrder, DamageValueText::kSortingOrder);
    Frames(1);
    EXPECT_LT(number->transform().localScale().x, 1) << "it grows in";
    Seconds(0.3f);
    EXPECT_EQ(number->transform().localScale().x, 1);
    // The waits add up to about 0.76 s here and 0.86 s after the next one, on either side of the
    // lifetime of 0.8 s.
    Seconds(0.44f);
    EXPECT_EQ(Count<DamageValueText>(), 1u);
    Seconds(0.1f);
    EXPECT_EQ(Count<DamageValueText>(), 0u);
}

// Under a crowd the numbers and the hit effects stop at a cap, and start again once some have gone.
TEST_F(DamageFeedbackTest, DamageNumbersStopAtTheirCapAndComeBackWhenSomeGo) {
    OptionsManager::damageValueTextOn = true;
    Monster* hit = Post({2, 0, 0});
    // Five hits more than the cap must add no numbers. The damage is tiny so that this many hits
    // take hardly any life and the monster can be hit again afterwards.
    for (int i = 0; i < DamageValueText::kMaxLive + 5; ++i) hit->Hit(0.001f);
    EXPECT_EQ(Count<DamageValueText>(), size_t(DamageValueText::kMaxLive));
    Seconds(1);
    ASSERT_EQ(Count<DamageValueText>(), 0u);
    hit->Hit(0.001f);
    EXPECT_EQ(Count<DamageValueText>(), 1u) << "room again once the old ones went";
}

TEST_F(DamageFeedbackTest, OneEffectStopsAtItsCapWithoutHoldingBackTheOthers) {
    OptionsManager::effectOn = true;
    EffectManager* effects = Effects();
    effects->maxLivePerEffect = 3;
    // Five requests with a cap of 3 leave three alive. The cap is counted per effect name, so the
    // full "bulletHit" does not block "lightningFenceHit", and expired effects free their places.
    for (int i = 0; i < 5; ++i) effects->SpawnEffect("bulletHit", {}, Quat::identity());
    effects->SpawnEffect("lightningFenceHit", {}, Quat::identity());
    EXPECT_EQ(effects->LiveCount("bulletHit"), 3);
    EXPECT_EQ(effects->LiveCount("lightningFenceHit"), 1);
    Seconds(2.5f);  // a hit effect lasts 2 s
    EXPECT_EQ(effects->LiveCount("bulletHit"), 0);
    effects->SpawnEffect("bulletHit", {}, Quat::identity());
    EXPECT_EQ(effects->LiveCount("bulletHit"), 1);
}

}  // namespace
}  // namespace df::test
