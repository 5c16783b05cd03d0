// The relic registry: taking relics, the values they feed, the icon row and the drop at the
// mothership, with the real icon row of the heads-up display.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/platform/Log.h"
#include "engine/platform/StateDump.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "progression/CoinsManager.h"
#include "relics/RelicData.h"
#include "relics/RelicManager.h"
#include "relics/RelicShower.h"
#include "scene/RelicRow.h"
#include "tests/engine/EngineFixture.h"
#include "weapons/AdditionalWeaponManager.h"
#include "weapons/ShurikenSpawnerController.h"

namespace df::test {
namespace {

// Takes relics by name through the registry and follows each one to its counter, the values
// computed from it, its icon in the row and the weapon it switches on. The fixture builds the real
// icon row under a canvas, with a wallet beside it. Two tables drive the broad tests: Values gives
// each getter's result with none and one of its relic, and NamedCounter finds the counter for a
// name. Resetting the registry must undo all of it, apart from icons that stay in the scene until
// the next frame.
struct RelicManagerTest : EngineTest {
    RelicManagerTest() {
        LogBuffer::Clear();
        RegisterRelicShowerTemplate();
        wallet = scene->CreateGameObject("CoinsManager")->AddComponent<CoinsManager>();
        GameObject* canvas = scene->CreateGameObject("MainCanvas");
        canvas->AddComponent<Canvas>();
        relics = BuildRelicRow(canvas->transform());
        Frames(1);
    }

    // The registry's own view of the row, without icons that have since been destroyed.
    std::vector<RelicShower*> Icons() const {
        std::vector<RelicShower*> icons;
        for (const Ref<RelicShower>& icon : relics->relicShowerList)
            if (RelicShower* shown = icon) icons.push_back(shown);
        return icons;
    }
    // Counts in the scene and not in the list, so an icon dropped from the list but left on screen
    // is noticed. The switched-off template is not counted.
    size_t ShownIcons() { return scene->FindObjectsOfType<RelicShower>().size(); }

    // Gives null when no record has the name.
    static const Sprite* IconOf(std::string_view relicName) {
        const Sprite* icon = nullptr;
        for (const RelicData* record : LoadAllRelicData())
            if (record->relicName == relicName) icon = record->relicSprite;
        return icon;
    }

    CoinsManager* wallet = nullptr;
    RelicManager* relics = nullptr;
};

TEST_F(RelicManagerTest, TheIconTemplateStartsSwitchedOff) {
    ASSERT_NE(relics->relicShowerTemplate.get(), nullptr);
    EXPECT_FALSE(relics->relicShowerTemplate->gameObject().activeSelf());
    EXPECT_TRUE(Icons().empty());
    EXPECT_EQ(ShownIcons(), 0u);
}

TEST_F(RelicManagerTest, TakingTheOldDiamondTwicePaysTenDiamondsAndShowsOneIconOfTwo) {
    // The wallet may not start at 0, so the test measures the gain: 5 diamonds for each of the
    // two.
    const int diamonds = wallet->diamondCount;
    relics->GetRelic("oldDiamond");
    relics->GetRelic("oldDiamond");
    EXPECT_EQ(wallet->diamondCount, diamonds + 10);
    EXPECT_EQ(relics->oldDiamondCount, 2);
    const auto icons = Icons();
    ASSERT_EQ(icons.size(), 1u);
    EXPECT_EQ(icons[0]->relicName, "oldDiamond");
    EXPECT_EQ(icons[0]->relicCount, 2);
    EXPECT_EQ(icons[0]->relicCountText->text, "2");
    EXPECT_EQ(ShownIcons(), 1u);

    // The dump must agree with the registry, and it also lists counters that are still 0.
    const nlohmann::json dump = StateDump::Collect()["relics"];
    EXPECT_EQ(dump["counters"]["oldDiamondCount"], 2);
    EXPECT_EQ(dump["counters"]["anchorCount"], 0);
    EXPECT_EQ(dump["icons"].size(), 1u);
}

TEST_F(RelicManagerTest, IconsStandInTheOrderOfFirstTakingFiftyUnitsApart) {
    relics->GetRelic("goldBullet");
    relics->GetRelic("hammer");
    // The second goldBullet raises the count on the first icon. It takes no third place and
    // doesn't move behind the hammer.
    relics->GetRelic("goldBullet");
    Frames(1);  // a layout pass must not move them
    const auto icons = Icons();
    ASSERT_EQ(icons.size(), 2u);
    // The template marks the start of the row: icon i stands at this point plus i * 50 along x.
    const Vec3 origin = relics->relicShowerTemplate->transform().localPosition();
    EXPECT_EQ(icons[0]->relicName, "goldBullet");
    EXPECT_EQ(icons[0]->relicCount, 2);
    EXPECT_EQ(icons[0]->transform().localPosition(), origin);
    EXPECT_EQ(icons[1]->relicName, "hammer");
    EXPECT_EQ(icons[1]->relicCount, 1);
    EXPECT_EQ(icons[1]->transform().localPosition(), origin + Vec3(50, 0, 0));
    for (RelicShower* icon : icons) {
        EXPECT_TRUE(icon->gameObject().activeInHierarchy());
        EXPECT_EQ(icon->transform().parent(), &relics->transform());
        ASSERT_NE(icon->relicIcon, nullptr);
        EXPECT_EQ(icon->relicIcon, IconOf(icon->relicName));
        EXPECT_EQ(icon->relicIconImage->sprite, icon->relicIcon);
        // The image takes the sprite's own size, so icons are not stretched to a common one.
        EXPECT_EQ(icon->relicIconImage->rectTransform().size(),
                  (Vec2{icon->relicIcon->width, icon->relicIcon->height}));
    }
    EXPECT_FALSE(relics->relicShowerTemplate->gameObject().activeSelf());
}

// Each value of the table, what it is with none of its relic and with one.
struct Value {
    const char* relicName;
    const char* value;
    std::function<float(const RelicManager&)> read;
    float none, one;
};

// The getter's name and the getter itself, read as a float.
#define DF_RELIC_VALUE(relicName, getter, none, one) \
    Value { relicName, #getter, [](const RelicManager& r) { return float(r.getter()); }, none, one }

// A relic with two values has two rows, as topLaser does. oldDiamond has none, since it pays out
// when taken. Most values rise with the counter, but the supply box interval falls: 8 rounds
// without the relic, 7 with one.
const std::vector<Value>& Values() {
    static const std::vector<Value> values = {
            DF_RELIC_VALUE("anchor", anchorKillPercentValue, 0, 0.2f),
            DF_RELIC_VALUE("bronzeScales", bronzeScalesDamageBackValue, 0, 1),
            DF_RELIC_VALUE("energyShield", energyShieldRestoreSpeedValue, 0, 0.1f),
            DF_RELIC_VALUE("goldBullet", bulletDamageMultiplier, 1, 1.2f),
            DF_RELIC_VALUE("hammer", hammerDamageMultiplier, 1, 1.5f),
            DF_RELIC_VALUE("hourglass", hourGlassCDSpeedMultiplier, 1, 1.2f),
            DF_RELIC_VALUE("moreMonsterValue", monsterValueMulplier, 1, 1.15f),
            DF_RELIC_VALUE("mushroomBomb", mushroomSpawnerSpeed, 0, 0.1f),
            DF_RELIC_VALUE("shuriken", shurikenSpawnerSpeed, 0, 0.1f),
            DF_RELIC_VALUE("stunedMissileLuncher", stunMissileLauncherSpeedValue, 0, 0.1f),
            DF_RELIC_VALUE("stunedMissileLuncher", stunMissileLauncherMissileCount, 3, 4),
            DF_RELIC_VALUE("superBattery", electricDamageMultiplier, 1, 1.2f),
            DF_RELIC_VALUE("supplyBox", supplyBoxAppearIntervalRoundCount, 8, 7),
            DF_RELIC_VALUE("topLaser", topLaserControllerSpeed, 0, 0.1f),
            DF_RELIC_VALUE("topLaser", topLaserHitEmemiesCount, 0, 1),
    };
    return values;
}
#undef DF_RELIC_VALUE

// The counter named after each relic, as the other parts of the game read it.
int32_t NamedCounter(const RelicManager& r, std::string_view relicName) {
    struct Named {
        std::string_view relicName;
        int32_t RelicManager::*counter;
    };
    // Written out by hand because a counter's name can't be derived from the relic's:
    // stunedMissileLuncher counts in stunMissileLauncherCount. A new relic needs a line here, or
    // the tests that walk relicNames fail.
    static constexpr Named kNamed[] = {
            {"anchor", &RelicManager::anchorCount},
            {"bronzeScales", &RelicManager::bronzeScalesCount},
            {"energyShield", &RelicManager::energyShieldCount},
            {"goldBullet", &RelicManager::goldBulletCount},
            {"hammer", &RelicManager::hammerCount},
            {"hourglass", &RelicManager::hourglassCount},
            {"moreMonsterValue", &RelicManager::moreMonsterValueCount},
            {"mushroomBomb", &RelicManager::mushroomBombCount},
            {"oldDiamond", &RelicManager::oldDiamondCount},
            {"shuriken", &RelicManager::shurikenCount},
            {"stunedMissileLuncher", &RelicManager::stunMissileLauncherCount},
            {"superBattery", &RelicManager::superBatteryCount},
            {"supplyBox", &RelicManager::supplyBoxCount},
            {"topLaser", &RelicManager::topLaserCount},
    };
    for (const Named& named : kNamed)
        if (named.relicName == relicName) return r.*named.counter;
    // Does not end the test, so a number must still be returned; -1 matches neither the 0 nor the
    // 1 that callers expect.
    ADD_FAILURE() << "no counter named after " << relicName;
    return -1;
}

TEST_F(RelicManagerTest, EachRelicRaisesItsOwnCounterAndOnlyItsOwnValues) {
    for (std::string_view taken : RelicManager::relicNames) {
        // Each relic is judged alone. Without the reset, the counters of those taken before would
        // still stand at 1.
        relics->ResetData();
        relics->GetRelic(taken);
        for (std::string_view name : RelicManager::relicNames)
            EXPECT_EQ(NamedCounter(*relics, name), name == taken ? 1 : 0) << name << " after taking " << taken;
        // One side of the comparison is a string_view, so the names are compared by their
        // characters and not by address.
        for (const Value& value : Values())
            EXPECT_FLOAT_EQ(value.read(*relics), value.relicName == taken ? value.one : value.none)
                    << value.value << " after taking " << taken;
    }
}

TEST_F(RelicManagerTest, ResetDataDropsEveryRelicAndEveryIcon) {
    // Every relic is taken three times, yet the row must hold one icon per name.
    for (int round = 0; round < 3; ++round)
        for (std::string_view name : RelicManager::relicNames) relics->GetRelic(name);
    ASSERT_EQ(Icons().size(), RelicManager::relicNames.size());
    relics->ResetData();
    for (std::string_view name : RelicManager::relicNames) EXPECT_EQ(NamedCounter(*relics, name), 0) << name;
    for (const Value& value : Values()) EXPECT_FLOAT_EQ(value.read(*relics), value.none) << value.value;
    EXPECT_TRUE(relics->relicShowerList.empty());
    // The list is empty at once, but the icon objects leave the scene only with the next frame.
    Frames(1);
    EXPECT_EQ(ShownIcons(), 0u);

    // The row starts again from the template's place.
    relics->GetRelic("shuriken");
    ASSERT_EQ(Icons().size(), 1u);
    EXPECT_EQ(Icons()[0]->transform().localPosition(), relics->relicShowerTemplate->transform().localPosition());
    EXPECT_EQ(Icons()[0]->relicCount, 1);
}

TEST_F(RelicManagerTest, ValuesFollowTheCounterAsItGrows) {
    for (int i = 0; i < 3; ++i) relics->GetRelic("stunedMissileLuncher");
    // Three launchers on top of the base: 3 + 3 = 6.
    EXPECT_EQ(relics->stunMissileLauncherMissileCount(), 6);
    // Eight boxes use up the whole interval: 8 - 8 = 0.
    for (int i = 0; i < 8; ++i) relics->GetRelic("supplyBox");
    EXPECT_EQ(relics->supplyBoxAppearIntervalRoundCount(), 0);
    relics->GetRelic("supplyBox");
    EXPECT_EQ(relics->supplyBoxAppearIntervalRoundCount(), -1) << "no floor: the interval goes below zero";
    for (int i = 0; i < 3; ++i) relics->GetRelic("anchor");
    // 3 * 0.2, compared as floats because 0.2 has no exact binary form.
    EXPECT_FLOAT_EQ(relics->anchorKillPercentValue(), 0.6f);
}

TEST_F(RelicManagerTest, TakingARelicWeaponSwitchesItOnAndDroppingTheRelicsSwitchesItOff) {
    auto* weapons = scene->CreateGameObject("AdditionalWeaponManager")->AddComponent<AdditionalWeaponManager>();
    GameObject* shuriken = scene->CreateGameObject("ShurikenSpawner", &weapons->transform());
    // Assigned before the first frame, in which the manager must find the spawner and switch it
    // off while its relic count is 0.
    weapons->shurikenSpawnerController = shuriken->AddComponent<ShurikenSpawnerController>();
    Frames(1);
    EXPECT_FALSE(shuriken->activeSelf());
    relics->GetRelic("shuriken");
    EXPECT_TRUE(shuriken->activeSelf()) << "at once, when the relic is taken";
    relics->ResetData();
    EXPECT_FALSE(shuriken->activeSelf());
}

TEST_F(RelicManagerTest, AnUnknownRelicNameTakesNothingAndSaysSo) {
    // Differs from goldBullet only in one letter's case: names must match exactly.
    relics->GetRelic("goldbullet");
    for (std::string_view name : RelicManager::relicNames) EXPECT_EQ(NamedCounter(*relics, name), 0) << name;
    EXPECT_TRUE(Icons().empty());
    // The log was last cleared at the start of the fixture, so this also shows that building the
    // row writes nothing.
    EXPECT_EQ(LogBuffer::Lines().size(), 1u);
    EXPECT_TRUE(LogBuffer::Contains("goldbullet"));
}

TEST_F(RelicManagerTest, WithoutAnIconTemplateRelicsStillCount) {
    // Without the template no icon can be made. The counter and its value must not depend on that,
    // and the lack is logged once.
    relics->relicShowerTemplate = nullptr;
    relics->GetRelic("hourglass");
    EXPECT_EQ(relics->hourglassCount, 1);
    EXPECT_FLOAT_EQ(relics->hourGlassCDSpeedMultiplier(), 1.2f);
    EXPECT_TRUE(Icons().empty());
    EXPECT_EQ(LogBuffer::Lines().size(), 1u);
}

TEST_F(RelicManagerTest, RefreshKeepsTheIconOfANameWithoutARecord) {
    // Made straight from the template, outside the registry, so that the name can be one the
    // registry would refuse.
    GameObject* made = Instantiate(Resources::LoadTemplate(kRelicShowerTemplate));
    RelicShower* shower = made->GetComponent<RelicShower>();
    const Sprite* previous = IconOf("anchor");
    shower->relicIcon = previous;
    shower->relicName = "notARelic";
    shower->relicCount = 12;
    // Finds no record for the name, so the icon set above has to stay, while the count text and
    // the image are still brought up to date.
    shower->Refresh();
    EXPECT_EQ(shower->relicIcon, previous);
    EXPECT_EQ(shower->relicCountText->text, "12");
    EXPECT_EQ(shower->relicIconImage->sprite, previous);
}

}  // namespace
}  // namespace df::test
