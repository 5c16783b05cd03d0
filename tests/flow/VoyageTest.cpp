// The voyage: the child ship's flights down and home with their speeds and thresholds, the skips,
// the diamonds carried up, and the star field with the mothership's flame.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/resources/Resources.h"
#include "mining/DiamondInSpace.h"
#include "progression/SaveSystem.h"
#include "scene/PickupTemplates.h"
#include "tests/flow/VoyageFixture.h"

namespace df {
namespace {

using Ship = ChildShip::ShipState;
using Stars = StarsRoot::starsState;
using test::VoyageTest;

// The first second brings the speed to 0.5, and at that rate 3.5 takes seven seconds. The 550
// frames in all are eleven seconds, so the last checks see the ship at top speed, still on its way
// down.
TEST_F(VoyageTest, FlightDownAcceleratesToTopSpeedWithTheEngineVolumeFollowing) {
    Build();
    Frames(1);
    ship->ShipGO();
    EXPECT_EQ(ship->thisShipState, Ship::toPlant);
    EXPECT_EQ(cam->thisCamState, MainCam::CamState::FellowChildShip);
    EXPECT_TRUE(engine->activeSelf());
    Frames(50);
    const float afterOneSecond = ship->speed;
    EXPECT_NEAR(afterOneSecond, 0.5f, 0.05f);
    // Volume is speed divided by 3.5, so the engine is at full volume just as the ship reaches top
    // speed.
    EXPECT_NEAR(audio->volume * 3.5f, ship->speed, 0.05f);
    Frames(500);
    EXPECT_EQ(ship->thisShipState, Ship::toPlant);
    EXPECT_GT(ship->speed, 3.4f);
    EXPECT_LT(ship->speed, 3.6f);
    EXPECT_NEAR(audio->volume, ship->speed / 3.5f, 1e-4f);
}

TEST_F(VoyageTest, LandingBrakesOnTheBaseThenBeginsTheRoundOneSecondLater) {
    Build();
    Frames(1);
    ship->ShipGO();
    ASSERT_TRUE(RunUntil(Ship::landing, 60));
    // The base lies at the origin. The ship moves in steps, so the first position inside 5 units
    // is a little under 5, and the lower bound of 4.9 leaves room for that step.
    const float brakingAt = Vec3::Distance(ship->transform().position(), Vec3::zero());
    EXPECT_LT(brakingAt, 5);
    EXPECT_GT(brakingAt, 4.9f) << "the braking begins as the ship comes within 5 units";
    EXPECT_FALSE(engine->activeSelf());
    EXPECT_TRUE(braking->activeSelf());
    EXPECT_EQ(cam->thisCamState, MainCam::CamState::Normal);

    ASSERT_TRUE(RunUntil(Ship::landed, 10));
    EXPECT_FALSE(braking->activeSelf());
    EXPECT_TRUE(SpaceShown());
    // 45 frames are 0.9 seconds and the next 10 bring it to 1.1, so the two checks bracket the
    // one-second wait without depending on the exact frame.
    Frames(45);
    EXPECT_TRUE(SpaceShown()) << "the space view waits a second after touchdown";
    Frames(10);
    EXPECT_FALSE(SpaceShown());
    EXPECT_TRUE(baseSelf->activeSelf());
    EXPECT_EQ(game->thisGameState, GameManager::GameState::playing);
    // The collider goes off with the landing and comes back when the ship launches for home.
    EXPECT_FALSE(ship->GetComponent<BoxCollider2D>()->enabled());
    EXPECT_EQ(ship->transform().position(), Vec3::zero());
}

TEST_F(VoyageTest, ClickWhileFlyingDownLandsAtOnce) {
    Build();
    Frames(1);
    ship->ShipGO();
    Frames(20);
    ship->OnMouseUpAsButton();
    // No frame runs between the click and these checks, so the click itself must finish the
    // landing: ship, camera, view and game state, without the usual second of waiting.
    EXPECT_EQ(ship->thisShipState, Ship::landed);
    EXPECT_EQ(ship->transform().position(), Vec3::zero());
    EXPECT_EQ(cam->transform().position(), MainCam::kPlantPos);
    EXPECT_EQ(cam->thisCamState, MainCam::CamState::Normal);
    EXPECT_FLOAT_EQ(camera->orthographicSize, MainCam::plantCamSize());
    EXPECT_FALSE(SpaceShown());
    EXPECT_EQ(game->thisGameState, GameManager::GameState::playing);
    EXPECT_FALSE(engine->activeSelf());
}

TEST_F(VoyageTest, ClicksInOtherStatesChangeNothing) {
    // Only the two flying states, toPlant and backToMotherShip, answer a click; these three must
    // ignore it.
    for (Ship state : {Ship::landing, Ship::landed, Ship::withMotherShip}) {
        SCOPED_TRACE(int(state));
        // Each turn gets a fresh scene. The fixture's pointers still refer to the old one until
        // Build sets them again.
        scene = std::make_unique<Scene>();
        Build();
        Frames(1);
        // This spot is neither the base nor the hanging point, so a jump to either would show.
        const Vec3 at{1, 3, 0};
        ship->transform().SetPosition(at);
        ship->thisShipState = state;
        ship->OnMouseUpAsButton();
        EXPECT_EQ(ship->thisShipState, state);
        EXPECT_EQ(ship->transform().position(), at);
        EXPECT_TRUE(SpaceShown());
        EXPECT_EQ(game->thisGameState, GameManager::GameState::inSpace);
    }
}

TEST_F(VoyageTest, ReturnFlightStartsFromRestAndDocksAtTheHangingPoint) {
    Build();
    Frames(1);
    Land();
    const float landedSpeed = ship->speed;
    // The ship must still carry speed here, or the zero after ShipLaunch would prove nothing.
    ASSERT_GT(landedSpeed, 0);
    space->ShipLaunch();
    EXPECT_EQ(ship->thisShipState, Ship::backToMotherShip);
    EXPECT_EQ(ship->speed, 0);
    EXPECT_TRUE(SpaceShown());
    EXPECT_FALSE(baseSelf->activeSelf());
    EXPECT_EQ(game->thisGameState, GameManager::GameState::inSpace);
    EXPECT_TRUE(ship->GetComponent<BoxCollider2D>()->enabled());

    // Accelerating up to 3.5 while far out, braking once within 5 units of the hanging point.
    float previousSpeed = ship->speed, topSpeed = 0, brakingFrom = -1;
    // The time limit ends the loop even if the ship never docks; the ASSERT after it tells the two
    // endings apart.
    for (int i = 0; i < int(60 / kFrame) && ship->thisShipState == Ship::backToMotherShip; ++i) {
        // The distance is taken before the frame, so it is the place from which that frame's step
        // began.
        const float distance = Vec3::Distance(ship->transform().position(), kHanging);
        Frames(1);
        topSpeed = std::max(topSpeed, ship->speed);
        // The value -1 means braking has not been seen yet, so only the first drop in speed is
        // recorded.
        if (brakingFrom < 0 && ship->speed < previousSpeed) brakingFrom = distance;
        previousSpeed = ship->speed;
    }
    ASSERT_EQ(ship->thisShipState, Ship::withMotherShip);
    // One frame adds 0.5 * 0.02 = 0.01, so a ship just under 3.5 may reach almost 3.51 before the
    // gain stops.
    EXPECT_LT(topSpeed, 3.5f + 0.5f * kFrame + 1e-4f) << "the last step up may pass 3.5 by one step";
    EXPECT_LE(brakingFrom, 5);
    EXPECT_GT(brakingFrom, 4.9f);
    // The comparison is exact, so docking has to place the ship on the point and not merely near
    // it.
    EXPECT_EQ(ship->transform().position(), kHanging);
    EXPECT_EQ(cam->thisCamState, MainCam::CamState::Normal);
    EXPECT_FALSE(braking->activeSelf());
    EXPECT_FLOAT_EQ(treeRoot->transform().localScale().x, 1);
}

// The follow ends below the mothership framing; left there, the space backdrop stopped short of
// the bottom of the screen in a hard dark band.
TEST_F(VoyageTest, AfterAReturnFlightTheCameraSettlesOnTheMothershipFraming) {
    Build();
    Frames(1);
    Land();
    space->ShipLaunch();
    for (int i = 0; i < int(60 / kFrame) && ship->thisShipState == Ship::backToMotherShip; ++i) Frames(1);
    ASSERT_EQ(ship->thisShipState, Ship::withMotherShip);
    // Docking by flight leaves the camera short of its framing, and these 2.1 seconds give it time
    // to cover the rest. A skipped flight, in contrast, puts the camera there at once.
    Frames(int(2.1f / kFrame));
    EXPECT_LT(Vec3::Distance(cam->transform().position(), MainCam::kMotherShipPos), 1e-3f);
}

TEST_F(VoyageTest, ClickWhileFlyingBackDocksAtOnce) {
    Build();
    Frames(1);
    Land();
    space->ShipLaunch();
    // After 30 frames, or 0.6 seconds, the ship is still on its way, so the docking below comes
    // from the click.
    Frames(30);
    ship->OnMouseUpAsButton();
    EXPECT_EQ(ship->thisShipState, Ship::withMotherShip);
    EXPECT_EQ(ship->transform().position(), kHanging);
    EXPECT_EQ(cam->transform().position(), MainCam::kMotherShipPos);
    EXPECT_EQ(cam->thisCamState, MainCam::CamState::Normal);
    EXPECT_EQ(game->thisGameState, GameManager::GameState::inSpace);
}

TEST_F(VoyageTest, SecondLaunchKeepsTheSpeedTheShipDockedWith) {
    Build();
    Frames(1);
    Land();
    space->ShipLaunch();
    ASSERT_TRUE(RunUntil(Ship::withMotherShip, 60));
    // Docking leaves some speed on the ship and ShipGO does not clear it, so the next flight down
    // accelerates from there. The reset to zero belongs to ShipLaunch.
    const float dockedSpeed = ship->speed;
    ship->ShipGO();
    EXPECT_EQ(ship->speed, dockedSpeed);
    Frames(1);
    EXPECT_GT(ship->speed, dockedSpeed);
}

TEST_F(VoyageTest, ALaunchAfterASkippedReturnKeepsTheSpeedOfTheSkip) {
    Build();
    Frames(1);
    Land();
    space->ShipLaunch();
    Frames(60);  // well under way, far from the hanging point
    const float skippedAt = ship->speed;
    ASSERT_GT(skippedAt, 0);
    // The skip moves the ship but leaves its speed alone, so the next ShipGO continues with the
    // speed from the middle of the flight.
    ship->OnMouseUpAsButton();
    ASSERT_EQ(ship->thisShipState, Ship::withMotherShip);
    ship->ShipGO();
    EXPECT_FLOAT_EQ(ship->speed, skippedAt);
    space->ShipLaunch();
    EXPECT_EQ(ship->speed, 0) << "a return flight always starts from rest";
}

TEST_F(VoyageTest, DiamondBatchesScaleWithTheirSize) {
    // The template is loaded by its path further down, so it has to be registered first.
    RegisterPickupTemplates();
    Build();
    Frames(1);
    // The scale is read from a live copy, which stays in the scene and is found along with the
    // batches below.
    const float templateScale = Instantiate(Resources::LoadTemplate("Prefab/diamondInSpace"))->transform().localScale().x;
    struct Case {
        int32_t value;
        float factor;
    };
    // The factor goes by the batch value: 100 gives 10, 10 gives 2.5 and 1 gives 1. The 7 shows
    // that a value with no size of its own keeps the template's scale.
    for (Case c : {Case{100, 10}, Case{10, 2.5f}, Case{1, 1}, Case{7, 1}}) {
        SCOPED_TRACE(c.value);
        ship->MoveDiamondToMotherShip(c.value);
        std::vector<DiamondInSpace*> flying = scene->FindObjectsOfType<DiamondInSpace>();
        // Earlier diamonds are still in the scene, so taking the last one relies on the search
        // listing objects in order of creation.
        DiamondInSpace* newest = flying.back();
        EXPECT_FLOAT_EQ(newest->transform().localScale().x, templateScale * c.factor);
        EXPECT_EQ(static_cast<GameObject*>(newest->motherShipLibrary), library);
    }
}

// The opening counts as seen only at its end: a game closed during it plays it again.
TEST_F(VoyageTest, FirstStartRunsTheOpeningAndHidesTheLaunchButton) {
    Build(false);
    Frames(1);
    EXPECT_FALSE(HistoryManager::openingAnimationShowed);
    EXPECT_FALSE(SaveSystem::LoadHistoryData().has_value()) << "nothing saved yet";
    EXPECT_FALSE(goButton->activeSelf());
    EXPECT_EQ(stars->thisStarState, Stars::moving);
    EXPECT_TRUE(flame->activeSelf());
    Frames(10);
    EXPECT_EQ(stars->thisStarState, Stars::slowDown);
    EXPECT_FALSE(goButton->activeSelf());
    // Full star speed is 50 and a frame takes off about a fifth of a unit, so stopping needs about
    // 250 frames; six seconds give about 300.
    Frames(int(6 / kFrame));
    EXPECT_EQ(stars->thisStarState, Stars::stop);
    EXPECT_FALSE(flame->activeSelf());
    EXPECT_TRUE(goButton->activeSelf()) << "with no dialogue panel the button shows when the stars stop";
    // The flag and the save are both checked, since a flag set only in memory would be lost when
    // the game closes.
    EXPECT_TRUE(HistoryManager::openingAnimationShowed);
    ASSERT_TRUE(SaveSystem::LoadHistoryData().has_value());
    EXPECT_TRUE(SaveSystem::LoadHistoryData()->openingAnimationShowed);
}

TEST_F(VoyageTest, LaterStartsShowTheLaunchButtonAndLeaveTheStarsStill) {
    Build(true);
    // The button is switched off by hand, so finding it on after the first frame proves that the
    // start-up showed it.
    goButton->SetActive(false);
    Frames(1);
    EXPECT_TRUE(goButton->activeSelf());
    EXPECT_EQ(stars->thisStarState, Stars::stop);
    EXPECT_FALSE(flame->activeSelf());
}

TEST_F(VoyageTest, FlameEmissionIsTwentyAtFullStarSpeedAndFallsInProportion) {
    Build();
    Frames(1);
    struct Case {
        float speed;
        float rate;
    };
    for (Stars state : {Stars::slowDown, Stars::setSail}) {
        // The rate is 0.4 times the speed: 25 gives 10 and 5 gives 2. Both the slowing and the
        // speeding state must follow it.
        for (Case c : {Case{50, 20}, Case{25, 10}, Case{5, 2}}) {
            SCOPED_TRACE(testing::Message() << "state " << int(state) << ", speed " << c.speed);
            stars->thisStarState = state;
            stars->speed = c.speed;
            Frames(1);
            // The speed moves by a fifth of a unit within the frame; the rate follows it.
            EXPECT_NEAR(emitter->rateOverTime, c.rate, 0.1f);
        }
    }
    stars->thisStarState = Stars::slowDown;
    // At rest there is no speed left to lose, so the rate is exactly 0 and needs no tolerance.
    stars->speed = 0;
    Frames(1);
    EXPECT_EQ(emitter->rateOverTime, 0);
}

TEST_F(VoyageTest, SetSailSpeedsUpToFullAndSailsAwayForGood) {
    Build();
    Frames(1);
    game->MotherShipSetSail();
    EXPECT_EQ(stars->thisStarState, Stars::setSail);
    EXPECT_FALSE(goButton->activeSelf());
    EXPECT_TRUE(flame->activeSelf());
    // Gaining a fifth of a unit a frame, the stars need about 250 frames from rest to 50, which
    // fits within six seconds.
    Frames(int(6 / kFrame));
    EXPECT_EQ(stars->thisStarState, Stars::sailAway);
    const float x = star->transform().localPosition().x;
    Frames(1);
    // The stars still move after full speed is reached, so sailAway is a lasting flight and not a
    // stop.
    EXPECT_NE(star->transform().localPosition().x, x);
}

TEST_F(VoyageTest, StarLeavingTheBandWrapsToTheOtherSide) {
    Build();
    Frames(1);
    // The star starts just inside the left edge, and one frame at full speed carries it over. It
    // is put exactly on 25 without the overshoot, and keeps its height.
    star->transform().SetLocalPosition({-24.9f, 3, 0});
    stars->thisStarState = Stars::moving;
    stars->speed = 50;
    Frames(1);
    EXPECT_EQ(star->transform().localPosition(), (Vec3{25, 3, 0}));
}

}  // namespace
}  // namespace df
