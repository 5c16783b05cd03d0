// The four pickups: coins homing onto the base and paying there, diamond drops falling and resting,
// diamonds in space flying to the mothership's store, and the delivery label.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/platform/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/resources/Resources.h"
#include "fx/GetMineralValueText.h"
#include "mining/Coin.h"
#include "mining/DiamondInSpace.h"
#include "progression/CoinsManager.h"
#include "progression/DataManager.h"
#include "scene/Listeners.h"
#include "scene/PickupTemplates.h"
#include "tests/engine/EngineFixture.h"
#include "waves/Base.h"
#include "waves/DiamondDrop.h"

namespace df::test {
namespace {

// Static state is reset and the templates are registered before anything is made from them. The
// base is then hooked up to its listeners, and one frame runs so that wallet and base are in
// service before a test begins.
struct PickupsTest : EngineTest {
    PickupsTest() {
        DataManager::ResetStaticState();
        Coin::ResetStaticState();
        LogBuffer::Clear();
        RegisterPickupTemplates();
        wallet = scene->CreateGameObject("CoinsManager")->AddComponent<CoinsManager>();
        base = scene->CreateGameObject("Base")->AddComponent<Base>();
        HearBase(*base);
        Frames(1);
    }

    // Made the way the wave director makes it: created first, then moved onto the monster.
    Coin* SpawnCoin(Vec3 position) {
        GameObject* made = Instantiate(Resources::LoadTemplate("Prefab/Coin"));
        if (!made) return nullptr;
        made->transform().SetPosition(position);
        return made->GetComponent<Coin>();
    }

    // Places the object as it is created, unlike SpawnCoin, which moves it afterwards. The result
    // is null if the template gives no object or the object has no such component.
    template <typename T>
    T* Spawn(const char* path, Vec3 position) {
        GameObject* made = Instantiate(Resources::LoadTemplate(path), position, Quat::identity());
        return made ? made->GetComponent<T>() : nullptr;
    }

    template <typename T>
    size_t Count() {
        return scene->FindObjectsOfType<T>().size();
    }

    CoinsManager* wallet = nullptr;
    Base* base = nullptr;
};

TEST_F(PickupsTest, EveryTemplateBuildsAndRunsWithoutAWarning) {
    GameObject* store = scene->CreateGameObject("store");
    store->transform().SetPosition({0, 3, 0});
    SpawnCoin({2, 0, 1});
    Spawn<DiamondDrop>("Prefab/DiamondDrop", Vec3::zero());
    // The store is set before the first frame. A diamond without one writes a log line, which
    // would fail this test.
    Spawn<DiamondInSpace>("Prefab/diamondInSpace", Vec3::zero())->motherShipLibrary = store;
    Spawn<GetMineralValueText>("Prefab/GetMineralValueText", Vec3::zero())
            ->SetValue(2, GetMineralValueText::MineralType::gold);
    Frames(20);
    // The message is evaluated on failure alone, so front() is not called on an empty log.
    EXPECT_TRUE(LogBuffer::Lines().empty()) << LogBuffer::Lines().front().text;
}

// The pick-up test measures the distance before the step's move, and is strict.
TEST_F(PickupsTest, ACoinIsCollectedOnTheStepThatStartsCloseEnough) {
    struct Case {
        Vec3 start;
        Vec3 dir;
        int collectedOnStep;
    };
    // At 0.2 the coin is already inside and is paid on step 1, even though it heads away. From 0.3
    // the first step brings it inside and the second pays. At exactly 0.25 with no direction it
    // has to wait as well, so its first step must already pull it towards the base.
    for (const auto& [start, dir, step] : {Case{{0.2f, 0, 0}, {0, 1, 0}, 1},      // flies away, still paid
                                           Case{{0.3f, 0, 0}, {-1, 0, 0}, 2},     // inside only after moving
                                           Case{{0, 0, 0.25f}, {0, 0, 0}, 2}}) {  // exactly 0.25 is not close
        const int gold = wallet->coinCount;
        Coin* coin = SpawnCoin(start);
        ASSERT_NE(coin, nullptr);
        coin->dir = dir;
        // Runs one step fewer than needed. For a coin due on step 1 the loop is skipped, and the
        // wallet is checked straight after the spawn.
        for (int i = 1; i < step; ++i) Frames(1);
        EXPECT_EQ(wallet->coinCount, gold) << "too early from " << start.x << "," << start.z;
        Frames(1);
        EXPECT_EQ(wallet->coinCount, gold + 1) << "from " << start.x << "," << start.z;
        EXPECT_EQ(Count<Coin>(), 0u);
    }
}

TEST_F(PickupsTest, ACoinPaysOnceEvenWhenAFrameRunsSeveralSteps) {
    SpawnCoin({0.1f, 0, 0});
    // One long frame holds several fixed steps, and the coin is close enough from the first of
    // them. It must not be paid again in the steps that follow within the same frame.
    scene->Tick(0.1f);
    ASSERT_GT(scene->ticksLastFrame(), 1u);
    EXPECT_EQ(wallet->coinCount, 1);
    EXPECT_EQ(Coin::collectedCount, 1);
}

TEST_F(PickupsTest, CoinsBurstUpwardsThenCurveOntoTheBase) {
    constexpr int kCoins = 20;
    for (int i = 0; i < kCoins; ++i) SpawnCoin({3, 0, 2});
    std::vector<Coin*> coins = scene->FindObjectsOfType<Coin>();
    float highest = 0;
    int steps = 0;
    // The cap of 500 steps makes a coin that circles forever fail the test instead of hanging it.
    for (; Count<Coin>() > 0 && steps < 500; ++steps) {
        for (Coin* coin : scene->FindObjectsOfType<Coin>()) highest = std::max(highest, coin->transform().position().y);
        Frames(1);
    }
    EXPECT_LT(steps, 500) << "some coin never reached the base";
    EXPECT_GT(highest, 0.3f) << "the coins first fly up";
    EXPECT_EQ(wallet->coinCount, kCoins);
    EXPECT_EQ(Coin::collectedCount, kCoins);
}

// The spawner moves the coin only after creating it: the first direction cannot know the monster.
TEST_F(PickupsTest, ACoinsFirstDirectionComesFromTheTemplatesOwnPosition) {
    // The spread is random, so the bound is tried on fifty coins.
    for (int i = 0; i < 50; ++i) {
        GameObject* made = Instantiate(Resources::LoadTemplate("Prefab/Coin"));
        const Vec3 own = made->transform().position();
        made->transform().SetPosition({4, 0, -3});
        // Taking away the unit vector of the template's position and the upward part leaves the
        // random spread, which may be at most 0.5 long. The small extra allows for rounding.
        const Vec3 spread = made->GetComponent<Coin>()->dir - own.normalized() - Vec3::up();
        EXPECT_LE(spread.magnitude(), 0.5f + 1e-5f);
    }
}

TEST_F(PickupsTest, ADiamondDropRisesFallsUnderGravityAndFreezesBelowTheGround) {
    for (int drop = 0; drop < 10; ++drop) {
        DiamondDrop* diamond = Spawn<DiamondDrop>("Prefab/DiamondDrop", Vec3::zero());
        ASSERT_NE(diamond, nullptr);
        const Vec3 start = diamond->speed;
        EXPECT_GT(start.y, 0);
        const float whole = start.magnitude();
        // The launch speed is a random whole number from 5 to 11, so its length has to sit next to
        // an integer.
        EXPECT_NEAR(whole, std::round(whole), 1e-4f);
        EXPECT_GE(std::round(whole), 5);
        EXPECT_LE(std::round(whole), 11);

        Frames(25);  // half a second of flight: far from landing yet
        EXPECT_GT(diamond->transform().position().y, 0);
        // Twenty-five frames of 0.02 s are half a second, and gravity of 10 takes 5 off the upward
        // speed in that time.
        EXPECT_NEAR(diamond->speed.y, start.y - 10 * 0.5f, 1e-3f);
        EXPECT_NEAR(diamond->speed.x, start.x, 1e-5f) << "gravity pulls straight down";

        int frames = 0;
        while (diamond->transform().position().y >= 0 && frames++ < 500) Frames(1);
        const Vec3 rest = diamond->transform().position();
        // Tells a real landing from a loop that ran into its cap of 500 frames.
        ASSERT_LT(rest.y, 0);
        // Starting from the ground, the drop comes back at about its launch speed. Even 11 units a
        // second is 0.22 in one frame, so it cannot get past 0.3 before it freezes.
        EXPECT_GT(rest.y, -0.3f) << "it freezes on the first frame below the ground";
        Frames(50);
        EXPECT_EQ(diamond->transform().position(), rest);
        Destroy(&diamond->gameObject());
        Frames(1);
    }
    EXPECT_EQ(wallet->diamondCount, 0) << "drops are never collected";
}

TEST_F(PickupsTest, ADiamondInSpaceDropsFirstThenReachesTheStoreAndVanishes) {
    GameObject* store = scene->CreateGameObject("motherShipLibrary");
    store->transform().SetPosition({-0.7f, 4, 0});
    DiamondInSpace* diamond = Spawn<DiamondInSpace>("Prefab/diamondInSpace", {0.2f, 0, 0});
    ASSERT_NE(diamond, nullptr);
    diamond->motherShipLibrary = store;
    Frames(1);
    EXPECT_LT(diamond->transform().position().y, 0) << "it first drops away from the ship";
    Ref<GameObject> flying = &diamond->gameObject();
    Vec3 last;
    for (int frame = 0; flying && frame < 3000; ++frame) {
        // Noted before each frame, because the position can no longer be read once the diamond has
        // vanished.
        last = flying->transform().position();
        Frames(1);
    }
    EXPECT_EQ(flying.get(), nullptr) << "it never reached the store";
    // The last noted position may be one step short of the place where it was taken in: 0.3 of
    // reach plus 4 * 0.02 of travel makes 0.38.
    EXPECT_LT(Vec3::Distance(last, store->transform().position()), 0.3f + 4 * 0.02f);
}

TEST_F(PickupsTest, ADiamondInSpaceWithoutAStoreGoesAwayWithOneLogLine) {
    Spawn<DiamondInSpace>("Prefab/diamondInSpace", Vec3::zero());
    Frames(3);
    EXPECT_EQ(Count<DiamondInSpace>(), 0u);
    EXPECT_EQ(LogBuffer::Lines().size(), 1u);
}

TEST_F(PickupsTest, TheDeliveryLabelShowsThePlusAndTheAmountInTheMineralsColour) {
    GetMineralValueText* label = Spawn<GetMineralValueText>("Prefab/GetMineralValueText", Vec3::zero());
    ASSERT_NE(label, nullptr);
    ASSERT_NE(label->valueText, nullptr);
    // If the two colours were equal, the checks below could not tell the minerals apart.
    EXPECT_NE(label->goldColor, label->diamondColor);

    label->SetValue(0, GetMineralValueText::MineralType::gold);
    EXPECT_EQ(label->valueText->text, "+ 0");
    EXPECT_EQ(label->valueText->color, label->goldColor);
    label->SetValue(3, GetMineralValueText::MineralType::diamond);
    EXPECT_EQ(label->valueText->text, "+ 3");
    EXPECT_EQ(label->valueText->color, label->diamondColor);
    // The value 2 is neither gold nor diamond. The amount still changes, while the colour stays as
    // the diamond call before it left it.
    label->SetValue(12, GetMineralValueText::MineralType(2));
    EXPECT_EQ(label->valueText->text, "+ 12");
    EXPECT_EQ(label->valueText->color, label->diamondColor) << "another type keeps the colour";
}

TEST_F(PickupsTest, TheDeliveryLabelRisesOneUnitAndLivesOneSecond) {
    GetMineralValueText* label = Spawn<GetMineralValueText>("Prefab/GetMineralValueText", {0, 0.5f, 0});
    Ref<GameObject> object = &label->gameObject();
    Frames(25);
    ASSERT_TRUE(object);
    // The label starts at 0.5 and rises one unit, so halfway through its second it must lie
    // clearly above the start and below 1.5.
    EXPECT_GT(object->transform().position().y, 0.6f);
    EXPECT_LT(object->transform().position().y, 1.5f);
    // This makes 49 frames, or 0.98 s. The two that follow reach 1.02 s, just past the end of its
    // life.
    Frames(24);
    ASSERT_TRUE(object) << "still there just before the second is up";
    Frames(2);
    EXPECT_FALSE(object);
}

TEST_F(PickupsTest, TheBasesDeliveryLabelCarriesTheAmountDelivered) {
    // The amount is set first, because the delivery call takes no argument and the label shows
    // what the base holds.
    base->goldMineralValue = 4;
    base->GetGoldMineral();
    const auto labels = scene->FindObjectsOfType<GetMineralValueText>();
    ASSERT_EQ(labels.size(), 1u);
    EXPECT_EQ(labels[0]->valueText->text, "+ 4");
    EXPECT_EQ(labels[0]->valueText->color, labels[0]->goldColor);
    EXPECT_EQ(labels[0]->transform().position(), Vec3::zero());
}

}  // namespace
}  // namespace df::test
