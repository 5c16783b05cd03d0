#include "sim/SimPolicy.h"

#include <algorithm>
#include <array>

namespace df {
namespace {

const SimOffer* Cheapest(const std::vector<SimOffer>& offers, int32_t money, auto&& wanted) {
    const SimOffer* best = nullptr;
    for (const SimOffer& offer : offers)
        if (offer.price <= money && wanted(offer) && (!best || offer.price < best->price)) best = &offer;
    return best;
}

// Everything on offer, cheapest first: the player who never plans.
class GreedyPolicy final : public SimPolicy {
public:
    const SimOffer* Choose(const std::vector<SimOffer>& offers, bool, int32_t money) const override {
        return Cheapest(offers, money, [](const SimOffer&) { return true; });
    }
    size_t ChooseRelic(const std::vector<std::string>&) const override { return 0; }
};

// One step of the plan: raise the stat to the level (a weapon unlock counts as level 1).
struct Milestone {
    std::string_view key;
    int level;
};

// The diamonds go in stages, each stage in the same order: weapons, then damage and range, then
// mining; when all is done, "setSail". Early stages stop at low levels so that mining starts
// paying before the fighting stats are maxed out; 99 is as far as the tree sells.
constexpr Milestone kPlan[] = {
        {"weaponLightning", 1}, {"gunDamage", 2}, {"gunRange", 2}, {"miningDiamondRobot", 1},
        {"miningGoldRobot", 1}, {"miningSpeed", 2},
        {"weaponMissile", 1}, {"gunDamage", 4}, {"gunRange", 4}, {"lightningDamage", 2}, {"missileDamage", 2},
        {"miningDiamondRobot", 2}, {"miningMovingSpeed", 1}, {"miningSpeed", 4}, {"miningMineralValue", 2},
        {"weaponLaser", 1}, {"gunDamage", 7}, {"gunRange", 7}, {"lightningDamage", 5}, {"missileDamage", 5},
        {"laserDamage", 3}, {"miningDiamondRobot", 3}, {"miningMovingSpeed", 3}, {"miningSpeed", 6},
        {"miningMineralValue", 5}, {"baseDiamondKeepPercent", 3},
        {"weaponTeslaTower", 1}, {"gunDamage", 99}, {"gunRange", 99}, {"lightningDamage", 99},
        {"missileDamage", 99}, {"laserDamage", 99}, {"teslaTowerDamage", 99}, {"miningDiamondRobot", 99},
        {"miningMovingSpeed", 99}, {"miningSpeed", 99}, {"miningMineralValue", 99}, {"miningIgnoreMonster", 1},
        {"baseDiamondKeepPercent", 99},
        {"baseSetSail", 1},
};

// In a round the gold goes, cheapest first, only to what keeps the base alive or feeds the robots.
constexpr std::array<std::string_view, 18> kRoundKeys = {
        "gunDamage",    "gunSpeed",       "gunRange",       "baseLifeMax",       "baseLifeRestore",
        "missileDamage", "missileSpeed",  "laserDamage",    "laserSpeed",        "lightningDamage",
        "lightningSpeed", "teslaTowerDamage", "teslaTowerSpeed", "miningDiamondRobot", "miningSpeed",
        "miningMovingSpeed", "miningGoldRobot", "miningMineralValue"};

constexpr std::array<std::string_view, 14> kRelicPreference = {
        "moreMonsterValue", "goldBullet",  "hourglass",   "superBattery", "topLaser",  "shuriken",
        "mushroomBomb",     "stunedMissileLuncher", "energyShield", "bronzeScales", "hammer", "anchor",
        "oldDiamond",       "supplyBox"};

class PlannerPolicy final : public SimPolicy {
public:
    const SimOffer* Choose(const std::vector<SimOffer>& offers, bool permanent, int32_t money) const override {
        if (!permanent)
            return Cheapest(offers, money, [](const SimOffer& o) {
                return std::find(kRoundKeys.begin(), kRoundKeys.end(), o.key) != kRoundKeys.end();
            });
        const SimOffer* target = Target(offers);
        return target && target->price <= money ? target : nullptr;
    }

    size_t ChooseRelic(const std::vector<std::string>& cards) const override {
        size_t best = 0;
        auto rank = [](const std::string& name) {
            return size_t(std::find(kRelicPreference.begin(), kRelicPreference.end(), name) - kRelicPreference.begin());
        };
        for (size_t i = 1; i < cards.size(); ++i)
            if (rank(cards[i]) < rank(cards[best])) best = i;
        return best;
    }

private:
    // The first milestone not reached that the tree sells now; a milestone whose node is sold out
    // or not offered yet (locked, or its weapon not bought) is passed over.
    static const SimOffer* Target(const std::vector<SimOffer>& offers) {
        for (const Milestone& step : kPlan)
            for (const SimOffer& offer : offers)
                if (offer.key == step.key && offer.level < step.level) return &offer;
        return nullptr;
    }
};

}  // namespace

std::unique_ptr<SimPolicy> SimPolicy::Make(std::string_view name) {
    if (name == "greedy") return std::make_unique<GreedyPolicy>();
    if (name == "planner") return std::make_unique<PlannerPolicy>();
    return nullptr;
}

}  // namespace df
