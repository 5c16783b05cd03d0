/*
 * Checks how large a piece of the world the camera shows, and where it goes, on the planet, in
 * space and while it follows the ship. A case that uses the camera calls Build() first, then calls
 * one of its methods and runs frames until the movement is over. The result is compared with the
 * sizes MainCam computes from the platform, the gun range and the view range option. Those inputs
 * are static and shared between cases, so each case sets the ones it depends on.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/platform/Application.h"
#include "tests/flow/VoyageFixture.h"

namespace df {
namespace {

using test::VoyageTest;

// The camera is part of the voyage fixture; these cases look at the framing alone.
class MainCamTest : public VoyageTest {
protected:
    // The platform is static and outlives the test. A case that ended on android would otherwise
    // shrink the sizes the next one expects.
    void TearDown() override {
        Application::platform = RuntimePlatform::desktop;
        VoyageTest::TearDown();
    }
    // Forty frames have to outlast the zoom, because callers compare the final size right
    // afterwards.
    void SettleZoom() { Frames(40); }
};

TEST_F(MainCamTest, CreationPutsTheCameraAtItsStartHeight) {
    Build();
    EXPECT_EQ(cam->transform().position(), (Vec3{0, 40, MainCam::kMotherShipPos.z}));
}

TEST_F(MainCamTest, SizesScaleWithTheViewRangeAndAndroidFramesTighter) {
    struct Case {
        RuntimePlatform platform;
        float viewRange;
    };
    Application::platform = RuntimePlatform::desktop;
    OptionsManager::viewRangeValue = 1;
    const float plantDesktop = MainCam::plantCamSize(), shipDesktop = MainCam::motherShipCamSize();
    EXPECT_FLOAT_EQ(plantDesktop, DataManager::gunRangeValueCurrent()) << "the whole gun range fits";
    EXPECT_FLOAT_EQ(shipDesktop, 6.65f);
    Application::platform = RuntimePlatform::android;
    const float plantAndroid = MainCam::plantCamSize(), shipAndroid = MainCam::motherShipCamSize();
    EXPECT_FLOAT_EQ(plantDesktop - plantAndroid, 0.5f);
    EXPECT_FLOAT_EQ(shipAndroid, 5.5f);

    // The view range multiplies the size after the android reduction. The mothership view becomes
    // 6.65 * 1.5 = 9.975 on desktop and 5.5 * 2 = 11 on android.
    for (Case c : {Case{RuntimePlatform::desktop, 1.5f}, Case{RuntimePlatform::android, 2}}) {
        SCOPED_TRACE(c.viewRange);
        Application::platform = c.platform;
        OptionsManager::viewRangeValue = c.viewRange;
        const bool android = c.platform == RuntimePlatform::android;
        EXPECT_FLOAT_EQ(MainCam::plantCamSize(), (android ? plantAndroid : plantDesktop) * c.viewRange);
        EXPECT_FLOAT_EQ(MainCam::motherShipCamSize(), (android ? shipAndroid : shipDesktop) * c.viewRange);
    }
}

TEST_F(MainCamTest, TreeRootKeepsItsScreenSizeOnThePlanetAndIsOneInSpace) {
    Build();
    Frames(1);
    cam->ShowBattleField();
    // The root is scaled at once, before the zoom has run. The factor is the planet view's size
    // over the 6.65 of the mothership view, which keeps the tree equally large on screen.
    EXPECT_FLOAT_EQ(treeRoot->transform().localScale().x, DataManager::gunRangeValueCurrent() / 6.65f);
    SettleZoom();
    EXPECT_FLOAT_EQ(camera->orthographicSize, MainCam::plantCamSize());

    cam->TurnToShowMotherShipSize();
    // Turning to the mothership starts the zoom, and this separate call brings the tree root back
    // to 1.
    cam->UpgradeTreeManagerRootBackToNormalScale();
    EXPECT_FLOAT_EQ(treeRoot->transform().localScale().x, 1);
    SettleZoom();
    EXPECT_FLOAT_EQ(camera->orthographicSize, MainCam::motherShipCamSize());
}

TEST_F(MainCamTest, FastBattleFieldViewLeavesTheTreeRootAlone) {
    Build();
    Frames(1);
    // A marker value that neither view would set. The size is then checked without settling,
    // because the fast view has no zoom to wait for.
    treeRoot->transform().SetLocalScale(0.7f);
    cam->TurnToBattleFieldViewFast();
    EXPECT_FLOAT_EQ(camera->orthographicSize, MainCam::plantCamSize());
    EXPECT_FLOAT_EQ(treeRoot->transform().localScale().x, 0.7f);
}

TEST_F(MainCamTest, ViewRangeChangeZoomsToTheViewOfTheGameState) {
    using State = GameManager::GameState;
    for (State state : {State::playing, State::inSpace, State::gameOver}) {
        SCOPED_TRACE(int(state));
        // Each state gets a fresh scene, and Build() has to run again to make the camera and game
        // objects in it.
        scene = std::make_unique<Scene>();
        Build();
        Frames(1);
        game->thisGameState = state;
        OptionsManager::viewRangeValue = 1.4f;
        cam->ChangeViewRange();
        SettleZoom();
        EXPECT_FLOAT_EQ(camera->orthographicSize,
                        state == State::playing ? MainCam::plantCamSize() : MainCam::motherShipCamSize());
    }
}

TEST_F(MainCamTest, ShakeMovesTheCameraOnlyWhenSwitchedOn) {
    for (bool on : {false, true}) {
        SCOPED_TRACE(on);
        scene = std::make_unique<Scene>();
        // Tweens are cleared along with the old scene, so none left from the previous round runs
        // on into this one.
        Tween::Clear();
        Build();
        Frames(1);
        OptionsManager::camShakeOn = on;
        const Quat rest = cam->transform().rotation();
        cam->CamShake();
        // The widest angle over several frames is kept, since a single sample could catch the
        // shake passing through its rest position.
        float widest = 0;
        for (int i = 0; i < 6; ++i) {
            Frames(1);
            widest = std::max(widest, Quat::Angle(rest, cam->transform().rotation()));
        }
        EXPECT_EQ(widest > 0.02f, on) << widest;
        Frames(10);
        EXPECT_NEAR(Quat::Angle(rest, cam->transform().rotation()), 0, 0.01f);
    }
}

TEST_F(MainCamTest, FollowingGlidesAfterTheShipAtItsDepthAndNineAbove) {
    Build();
    Frames(1);
    cam->transform().SetPosition(MainCam::kMotherShipPos);
    cam->BeginFellowChildShip(ChildShip::instance->gameObject());
    // The depth offset is the mothership's z minus the ship's, so adding the ship's position
    // leaves the target at the mothership's z.
    EXPECT_EQ(cam->offset, (Vec3{0, 9, MainCam::kMotherShipPos.z - kHanging.z}));
    const Vec3 target = kHanging + cam->offset;
    const float before = Vec3::Distance(cam->transform().position(), target);
    Frames(1);
    // One frame covers two percent of the remaining way. After 400 more, about 0.0003 of the
    // starting distance is left.
    EXPECT_NEAR(Vec3::Distance(cam->transform().position(), target), before * 0.98f, 1e-3f);
    Frames(400);
    EXPECT_LT(Vec3::Distance(cam->transform().position(), target), 0.01f);
}

TEST_F(MainCamTest, BrakingAboveTheBaseEndsTheFollowAndSettlesOnTheBattleField) {
    Build();
    Frames(1);
    cam->BeginFellowChildShip(ChildShip::instance->gameObject());
    cam->transform().SetPosition({0.8f, 14, -15});
    cam->EndFellowShipInPlantAndMoveToTargetPos();
    EXPECT_EQ(cam->thisCamState, MainCam::CamState::Normal);
    // The camera has 2.1 s to glide from the spot set above to its place over the planet.
    Frames(int(2.1f / kFrame));
    EXPECT_LT(Vec3::Distance(cam->transform().position(), MainCam::kPlantPos), 1e-3f);
}

}  // namespace
}  // namespace df
