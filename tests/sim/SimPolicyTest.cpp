// The two bots' choices: what greedy buys, when the planner saves, which relic each takes.
#include <gtest/gtest.h>

#include "sim/SimPolicy.h"

namespace {

using df::SimOffer;
using df::SimPolicy;

std::vector<SimOffer> Offers(std::initializer_list<SimOffer> offers) { return offers; }

TEST(SimPolicy, UnknownNamesGiveNoPolicy) {
    EXPECT_NE(SimPolicy::Make("greedy"), nullptr);
    EXPECT_NE(SimPolicy::Make("planner"), nullptr);
    EXPECT_EQ(SimPolicy::Make("Greedy"), nullptr);
    EXPECT_EQ(SimPolicy::Make(""), nullptr);
}

TEST(SimPolicy, GreedyBuysTheCheapestItCanAfford) {
    const auto greedy = SimPolicy::Make("greedy");
    const auto offers = Offers({{nullptr, "gunRange", 7, 3}, {nullptr, "baseLifeMax", 3, 0}, {nullptr, "gunSpeed", 5, 2}});
    struct Case {
        int money;
        const char* expected;  // null: keeps the money
    };
    for (const Case c : {Case{2, nullptr}, {3, "baseLifeMax"}, {100, "baseLifeMax"}}) {
        const SimOffer* choice = greedy->Choose(offers, false, c.money);
        if (!c.expected) {
            EXPECT_EQ(choice, nullptr) << c.money;
            continue;
        }
        ASSERT_NE(choice, nullptr) << c.money;
        EXPECT_EQ(choice->key, c.expected) << c.money;
    }
    EXPECT_EQ(greedy->Choose({}, true, 1000), nullptr);
}

TEST(SimPolicy, PlannerSavesForItsTargetRatherThanBuyCheaperThings) {
    const auto planner = SimPolicy::Make("planner");
    // The first weapon unlock comes before anything else, however cheap the rest.
    const auto offers = Offers({{nullptr, "weaponLightning", 20, 0}, {nullptr, "gunDamage", 2, 0}, {nullptr, "miningSpeed", 2, 0}});
    EXPECT_EQ(planner->Choose(offers, true, 19), nullptr);
    const SimOffer* choice = planner->Choose(offers, true, 20);
    ASSERT_NE(choice, nullptr);
    EXPECT_EQ(choice->key, "weaponLightning");
}

TEST(SimPolicy, PlannerPassesOverTargetsTheTreeDoesNotSell) {
    const auto planner = SimPolicy::Make("planner");
    // No weapon unlock on offer (all bought): damage and range come next.
    const auto fighting = Offers({{nullptr, "miningSpeed", 2, 0}, {nullptr, "gunRange", 1, 0}});
    const SimOffer* choice = planner->Choose(fighting, true, 50);
    ASSERT_NE(choice, nullptr);
    EXPECT_EQ(choice->key, "gunRange");
    // Only a stat outside the plan is left: the diamonds are kept.
    EXPECT_EQ(planner->Choose(Offers({{nullptr, "baseWaveSkipper", 100, 0}}), true, 5000), nullptr);
    // With the whole plan done, the diamonds go to setting sail.
    const auto last = Offers({{nullptr, "baseSetSail", 10000, 0}, {nullptr, "gunSplit", 10, 0}});
    choice = planner->Choose(last, true, 10000);
    ASSERT_NE(choice, nullptr);
    EXPECT_EQ(choice->key, "baseSetSail");
}

TEST(SimPolicy, PlannerSpendsGoldOnFightingAndMiningOnly) {
    const auto planner = SimPolicy::Make("planner");
    const auto offers = Offers({{nullptr, "baseRelicChooseCount", 1, 0}, {nullptr, "weaponMissile", 2, 0}, {nullptr, "gunSpeed", 9, 0}});
    const SimOffer* choice = planner->Choose(offers, false, 10);
    ASSERT_NE(choice, nullptr);
    EXPECT_EQ(choice->key, "gunSpeed");
}

TEST(SimPolicy, RelicChoice) {
    const std::vector<std::string> cards = {"supplyBox", "anchor", "moreMonsterValue"};
    EXPECT_EQ(SimPolicy::Make("greedy")->ChooseRelic(cards), 0u);
    EXPECT_EQ(SimPolicy::Make("planner")->ChooseRelic(cards), 2u);
    EXPECT_EQ(SimPolicy::Make("planner")->ChooseRelic({"unknownRelic", "supplyBox"}), 1u);
}

}  // namespace
