// What the bot is offered is kept from step to step, so it must follow every change of the
// registry at once, however the levels and flags are written.
#include "sim/SimOfferList.h"

#include "tests/upgrades/UpgradeTreeFixture.h"

namespace df::test {
namespace {

class SimOffers : public UpgradeTreeTest {
protected:
    // "key:price" of every offer.
    std::vector<std::string> Offered(SimOfferList& list, bool permanent = true,
                                     const std::vector<const ContainerBase*>& unreachable = {}) {
        std::vector<std::string> out;
        for (const SimOffer& offer : list.Offers(*tree, permanent, unreachable))
            out.push_back(std::string(offer.key) + ":" + std::to_string(offer.price));
        return out;
    }
    static std::string At(std::string_view key, int32_t price) { return std::string(key) + ":" + std::to_string(price); }
};

TEST_F(SimOffers, FollowEveryWriteToTheRegistryTheModeAndTheNodesGivenUpOn) {
    const Branches roots = FourRoots();
    ContainerBase* speed = nullptr;
    ContainerBase* damage = nullptr;
    {
        Scene::BuildScope build(*scene);
        speed = Node("gun", "speed", roots.gun, 2);
        Node("gun", "split", speed);
        damage = Node("missile", "damage", roots.missile);
        damage->showOnlyInSpace = true;
    }
    SimOfferList list({});
    EXPECT_EQ(Offered(list), (std::vector{At("gunSpeed", DataManager::gunSpeedPrice())}));
    const uint64_t revision = list.revision();
    Offered(list);
    EXPECT_EQ(list.revision(), revision) << "nothing changed: the same offers";

    DataManager::gunSpeedLevel = 1;  // a level opens the node under it and raises its own price
    EXPECT_EQ(Offered(list), (std::vector{At("gunSpeed", DataManager::gunSpeedPrice()),
                                          At("gunSplit", DataManager::gunSplitPrice())}));
    DataManager::gunSpeedLevel = 2;  // sold out at its highest level
    DataManager::weaponMissileUnlocked = true;  // the missile branch sells
    const std::vector everything{At("gunSplit", DataManager::gunSplitPrice()),
                                 At("missileDamage", DataManager::missileDamagePrice())};
    EXPECT_EQ(Offered(list), everything);
    EXPECT_EQ(Offered(list, false), (std::vector{At("gunSplit", DataManager::gunSplitPrice())}))
        << "a round never sells what only the mothership does";
    EXPECT_EQ(Offered(list, true, {damage}), (std::vector{At("gunSplit", DataManager::gunSplitPrice())}));
    EXPECT_EQ(Offered(list), everything);
}

TEST_F(SimOffers, NeverOfferASkippedKey) {
    const Branches roots = FourRoots();
    {
        Scene::BuildScope build(*scene);
        Node("gun", "speed", roots.gun);
        Node("gun", "damage", roots.gun);
    }
    SimOfferList list({"gunSpeed"});
    EXPECT_EQ(Offered(list), (std::vector{At("gunDamage", DataManager::gunDamagePrice())}));
}

}  // namespace
}  // namespace df::test
