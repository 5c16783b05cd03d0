// The robots' trips: staggered departures, waits that count only between waves, the recall at the
// start of a wave, deliveries on arrival, and a roster that only grows.
#include <vector>

#include "engine/render/SpriteRenderer.h"
#include "tests/mining/RobotFixture.h"
#include "weapons/WeaponCDIcon.h"

namespace df::test {
namespace {

using State = Robot::RobotState;

// The moment each robot of the list leaves the base, in seconds of stepping.
std::vector<float> DepartureTimes(RobotTest& test, const std::vector<Ref<Robot>>& list, float seconds) {
    // A value of -1 marks a robot that has not left yet. Since only a negative entry is
    // overwritten, the first departure stays recorded even if the robot comes home and leaves
    // again.
    std::vector<float> left(list.size(), -1);
    // Counting from 1 gives the time at the end of the step in which the robot was seen outside,
    // so a departure in step 25 is noted as 0.5 seconds.
    for (int step = 1; step <= int(seconds / 0.02f); ++step) {
        test.Frames(1);
        for (size_t i = 0; i < list.size(); ++i)
            if (left[i] < 0 && list[i]->thisRobotState != State::InBase) left[i] = float(step) * 0.02f;
    }
    return left;
}

TEST_F(RobotTest, ARobotGroupLeavesOneAfterAnotherWithinTwoAndAHalfSeconds) {
    struct Case {
        int count;
        std::vector<float> departures;
    };
    // The first robot waits half a second whatever the group's size. The gap to the next one is
    // two thirds of a second for two robots (0.5 + 0.6667 = 1.1667) and half a second for three.
    for (const Case& c : {Case{1, {0.5f}}, Case{2, {0.5f, 1.1667f}}, Case{3, {0.5f, 1.0f, 1.5f}}}) {
        SCOPED_TRACE(c.count);
        // Robots of the case before may be away on a trip and a roster does not shrink by itself,
        // so each case starts from an empty one.
        robots->EmptyAllRobots();
        SetRobots(c.count, 1);
        const std::vector<float> left = DepartureTimes(*this, robots->goldMiningRobotList, 3);
        ASSERT_EQ(left.size(), size_t(c.count));
        // The tolerance is one step of 0.02 seconds plus a little for rounding, because a
        // departure is noticed at the end of a step.
        for (size_t i = 0; i < left.size(); ++i) EXPECT_NEAR(left[i], c.departures[i], 0.021f) << "robot " << i;
    }
}

TEST_F(RobotTest, ThreeRobotsGetReadyTimesZeroHalfAndOne) {
    SetRobots(3, 1);
    ASSERT_EQ(robots->goldMiningRobotList.size(), 3u);
    // The timers count up, so a more negative start means a longer wait: -1.0 fits the departure
    // at 1.5 seconds in the test above, one second after the robot that starts from 0.
    EXPECT_FLOAT_EQ(Gold(0)->timer, 0);
    EXPECT_FLOAT_EQ(Gold(1)->timer, -0.5f);
    EXPECT_FLOAT_EQ(Gold(2)->timer, -1.0f);
}

TEST_F(RobotTest, DuringAWaveRobotsStayInTheBaseUnlessTheyIgnoreMonsters) {
    for (bool ignore : {false, true}) {
        SCOPED_TRACE(ignore);
        robots->EmptyAllRobots();
        SetRobots(2, 1);
        // The state is set directly instead of through WaveBegin, and after the robots are
        // staggered, so the test covers waiting in the base and not the recall.
        director->thisGameState = MonsterManager::GameState::MonsterTime;
        DataManager::miningIgnoreMonsterUnlocked = ignore;
        // Four seconds is well past 1.1667, when the second of two robots leaves between waves, so
        // a robot still in the base was held there by the wave.
        Seconds(4);
        for (Robot* robot : robots->goldMiningRobotList) {
            EXPECT_EQ(robot->thisRobotState == State::InBase, !ignore);
            EXPECT_EQ(Shown(robot), ignore) << "only a walking robot is drawn";
        }
        if (!ignore) {
            EXPECT_FLOAT_EQ(Gold(0)->timer, 0) << "the wait does not count during a wave";
        }
    }
}

TEST_F(RobotTest, ATripWalksMinesAndDeliversOnArrival) {
    SetRobots(1, 1);
    const int gold = wallet->coinCount;
    const int diamonds = wallet->diamondCount;
    // Both robots travel at the same time, so the diamond robot has been moving while the gold one
    // was followed. Its first check needs it to be heading for the mine within a second of the
    // gold robot's return.
    for (Robot* robot : {Gold(0), Diamond(0)}) {
        SCOPED_TRACE(int(robot->thisRobotType));
        ASSERT_TRUE(StepUntil(robot, State::ToMine, 1));
        EXPECT_TRUE(Shown(robot));
        EXPECT_EQ(robot->robotSprite->sprite, robot->toMineSprite);
        ASSERT_TRUE(StepUntil(robot, State::Mining, 20));
        EXPECT_FALSE(Shown(robot)) << "hidden inside the mine";
        // The comparison is exact, so arriving has to put the robot on the mine's own position and
        // not just near it. The same holds for the base at the end of the trip.
        EXPECT_EQ(robot->transform().position(), robot->targetMine()->transform().position());
        Seconds(1);
        EXPECT_GT(robot->weaponCDIcon->pointCount, 0) << "the ring shows the progress";
        ASSERT_TRUE(StepUntil(robot, State::Back, 20));
        EXPECT_TRUE(robot->carryMineral);
        EXPECT_EQ(robot->robotSprite->sprite, robot->backBaseSprite);
        EXPECT_EQ(robot->weaponCDIcon->pointCount, 0);
        ASSERT_TRUE(StepUntil(robot, State::InBase, 20));
        EXPECT_FALSE(robot->carryMineral);
        EXPECT_FALSE(Shown(robot));
        EXPECT_EQ(robot->transform().position(), base->transform().position());
    }
    EXPECT_GT(wallet->coinCount, gold);
    EXPECT_GT(wallet->diamondCount, diamonds);
    // The fixture resets the robots' static state, so these totals can be compared directly with
    // what the wallet gained. The wave records are summed over the whole list, so it does not
    // matter which wave a delivery is booked under.
    EXPECT_EQ(Robot::goldDelivered, wallet->coinCount - gold);
    EXPECT_EQ(Robot::diamondsDelivered, wallet->diamondCount - diamonds);
    EXPECT_EQ(MinedGoldRecorded(), Robot::goldDelivered);
    EXPECT_EQ(MinedDiamondsRecorded(), Robot::diamondsDelivered);
}

// The pace the upgrades promise: moveSpeed x 0.3 units a second on foot, 6 / miningSpeed seconds in the mine.
TEST_F(RobotTest, ARobotWalksAtItsPaceAndMinesForItsTime) {
    DataManager::miningMovingSpeedLevel = 3;
    DataManager::miningSpeedLevel = 2;
    SetRobots(1, 1);
    Robot* robot = Gold(0);
    robot->GetData();
    ASSERT_TRUE(StepUntil(robot, State::ToMine, 1));
    const Vec3 from = robot->transform().position();
    Seconds(0.5f);
    // The distance below is right only while the robot is still walking; an arrival within the
    // half second would cut it short.
    ASSERT_EQ(robot->thisRobotState, State::ToMine);
    EXPECT_NEAR(Vec3::Distance(from, robot->transform().position()), robot->moveSpeed * 0.3f * 0.5f, 1e-3f);

    ASSERT_TRUE(StepUntil(robot, State::Mining, 30));
    int steps = 0;
    // The cap of 5000 steps, 100 seconds, makes a robot that stays in the mine fail the test
    // instead of hanging it. With a miningSpeed of 1.5 the expected time is 6 / 1.5 = 4 seconds,
    // or 200 steps.
    while (robot->thisRobotState == State::Mining && steps < 5000) {
        Frames(1);
        ++steps;
    }
    EXPECT_NEAR(float(steps) * 0.02f, 6 / robot->miningSpeed, 0.021f);
}

TEST_F(RobotTest, AWaveRecallsEveryRobotAndOnlyALoadAlreadyCarriedArrives) {
    struct Case {
        bool ignoreMonsters;
        State before;
        bool carrying;
        bool delivers;
    };
    for (const Case& c : {Case{false, State::Mining, false, false}, Case{false, State::ToMine, false, false},
                          Case{false, State::Back, true, true}, Case{true, State::Mining, false, false}}) {
        SCOPED_TRACE(testing::Message() << int(c.before) << (c.ignoreMonsters ? " ignoring monsters" : ""));
        robots->EmptyAllRobots();
        SetRobots(1, 1);
        Robot* robot = Gold(0);
        ASSERT_TRUE(StepUntil(robot, c.before, 30));
        // A known progress of 1 makes the later check for 0 meaningful: the timer must have been
        // cleared by the recall. Walking robots keep the timer they have.
        robot->timer = c.before == State::Mining ? 1 : robot->timer;
        EXPECT_EQ(robot->carryMineral, c.carrying);
        DataManager::miningIgnoreMonsterUnlocked = c.ignoreMonsters;
        const int gold = wallet->coinCount;
        // The fixture disables the director, so the wave is started by hand. The gold is read just
        // before, so that a delivery made after the recall is what counts.
        director->WaveBegin();
        director->StopAllCoroutines();  // no monsters: the base must stand while the robot walks home
        MonsterManager::DestroyAliveMonsters();
        if (c.ignoreMonsters) {
            EXPECT_EQ(robot->thisRobotState, c.before) << "no robot turns back";
            continue;
        }
        EXPECT_EQ(robot->thisRobotState, State::Back);
        EXPECT_FLOAT_EQ(robot->timer, 0) << "mining progress is lost";
        EXPECT_TRUE(Shown(robot));
        ASSERT_TRUE(StepUntil(robot, State::InBase, 20));
        // The robot caught on its way back brings its load home; those caught walking out or
        // mining arrive with nothing.
        EXPECT_EQ(wallet->coinCount > gold, c.delivers);
        // Neither total is reset between the cases, so both keep growing together and must agree
        // after each one.
        EXPECT_EQ(Robot::goldDelivered, MinedGoldRecorded());
    }
}

TEST_F(RobotTest, ARobotRecalledInTheBaseArrivesOnTheNextStep) {
    SetRobots(1, 1);
    Robot* robot = Gold(0);
    // The recall shows the robot and sends it back although it already stands at its goal, so one
    // step is enough to arrive and be hidden again.
    robot->BackToBaseFast();
    EXPECT_TRUE(Shown(robot));
    Frames(1);
    EXPECT_EQ(robot->thisRobotState, State::InBase);
    EXPECT_FALSE(Shown(robot));
    EXPECT_FLOAT_EQ(robot->timer, 0);
}

TEST_F(RobotTest, LoweringARobotStatRemovesNobodyLeavingThePlanetRemovesAll) {
    SetRobots(3, 2);
    SetRobots(1, 1);
    EXPECT_EQ(robots->goldMiningRobotList.size(), 3u);
    EXPECT_EQ(robots->diamondMiningRobotList.size(), 2u);
    Frames(1);
    EXPECT_EQ(scene->FindObjectsOfType<Robot>().size(), 5u);

    base->SwitchOff();
    Frames(1);
    EXPECT_TRUE(robots->goldMiningRobotList.empty());
    EXPECT_TRUE(robots->diamondMiningRobotList.empty());
    EXPECT_TRUE(scene->FindObjectsOfType<Robot>(true).empty());
}

TEST_F(RobotTest, NewStatValuesReachTheRunningRobots) {
    SetRobots(2, 1);
    // One robot's speed serves as the old value for all three, which works because robots of both
    // kinds start from the same moving speed level.
    const float before = Gold(1)->moveSpeed;
    DataManager::miningMovingSpeedLevel = 4;
    robots->UpdateRobotData();
    for (Robot* robot : {Gold(0), Gold(1), Diamond(0)}) EXPECT_GT(robot->moveSpeed, before);
}

TEST_F(RobotTest, WithoutItsMineARobotStaysInTheBaseAndSaysSoOnce) {
    SetRobots(1, 1);
    Destroy(Mine::goleMine);
    Frames(1);
    ASSERT_EQ(Mine::goleMine, nullptr);
    // Clearing the log after the mine is gone leaves just the warnings of the next three seconds.
    // That is 150 steps, so a count of one shows that the warning is not repeated on each step.
    LogBuffer::Clear();
    Seconds(3);
    EXPECT_EQ(Gold(0)->thisRobotState, State::InBase);
    EXPECT_EQ(Diamond(0)->thisRobotState, State::ToMine) << "the other kind still works";
    size_t warnings = 0;
    for (const auto& line : LogBuffer::Lines()) warnings += line.level == LogLevel::warning;
    EXPECT_EQ(warnings, 1u);
}

}  // namespace
}  // namespace df::test
