/*
 * Runs each robot as a loop of four states stepped by FixedUpdate: InBase, ToMine, Mining, Back
 * and InBase again. One timer serves both the wait and the mining, so it is set to zero when
 * either ends. The picture shows on the two walks and is hidden on arrival at the mine or the
 * base. Coming home with a load leads to Deliver, where the base pays and the wallet's change is
 * added to the totals. BackToBaseFast can break into the loop from outside.
 */
#include "mining/Robot.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/time/Time.h"
#include "mining/Mine.h"
#include "progression/CoinsManager.h"
#include "progression/DataManager.h"
#include "waves/Base.h"
#include "waves/MonsterManager.h"
#include "weapons/WeaponCDIcon.h"

namespace df {
namespace {

constexpr float kDepartureWait = 0.5f;
constexpr float kWalkFactor = 0.3f;      // units per second per point of "miningMovingSpeed"
constexpr float kArrivalDistance = 0.5f;
constexpr float kMiningFactor = 0.25f;   // progress per second per point of "miningSpeed"
// With a "miningSpeed" of 2 the progress grows by 2 * 0.25 = 0.5 per second, so one load takes
// about 3 seconds.
constexpr float kMiningDone = 1.5f;
constexpr float kRingRadiusMultiplier = 3;

// The base stands at the origin; without one the robots still walk home there.
Vec3 BasePosition() { return Base::instance ? Base::instance->transform().position() : Vec3::zero(); }

// Asked only while a robot waits in the base; one already outside carries on until BackToBaseFast
// recalls it.
bool MayLeaveBase() {
    return DataManager::miningIgnoreMonsterUnlocked ||
           (MonsterManager::instance && MonsterManager::instance->thisGameState == MonsterManager::GameState::MiningTime);
}

}  // namespace

void Robot::ResetStaticState() {
    goldDelivered = 0;
    diamondsDelivered = 0;
}

Mine* Robot::targetMine() const {
    return thisRobotType == RobotType::DiamondRobot ? Mine::diamondMine : Mine::goleMine;
}

Vec3 Robot::dirToMine() const {
    const Mine* mine = targetMine();
    return mine ? (mine->transform().position() - transform().position()).normalized() : Vec3::zero();
}

// Without a mine the result is 0, which would pass for an arrival, so WalkToMine checks for the
// mine first.
float Robot::distanceToTargetMine() const {
    const Mine* mine = targetMine();
    return mine ? Vec3::Distance(mine->transform().position(), transform().position()) : 0;
}

Vec3 Robot::dirToBase() const { return (BasePosition() - transform().position()).normalized(); }

float Robot::distanceToBase() const { return Vec3::Distance(BasePosition(), transform().position()); }

void Robot::Awake() { robotSprite = GetComponentInChildren<SpriteRenderer>(true); }

void Robot::Start() {
    GetData();
    GameObject* icon = Instantiate(Resources::LoadTemplate(WeaponCDIcon::kTemplatePath), &transform());
    // The robot works without a ring: SetRing does nothing while weaponCDIcon is null.
    if (!icon) return;
    icon->transform().SetLocalPosition(Vec3::zero());
    weaponCDIcon = icon->GetComponent<WeaponCDIcon>();
    if (!weaponCDIcon) return;
    weaponCDIcon->SetRadiusMultiplier(kRingRadiusMultiplier);
    SetRing(0);
}

// The stats are copied, so an upgrade reaches an existing robot only when this is called again, as
// RobotManager::UpdateRobotData does.
void Robot::GetData() {
    miningSpeed = DataManager::getCurrentValueByString("miningSpeed");
    moveSpeed = DataManager::getCurrentValueByString("miningMovingSpeed");
}

void Robot::FixedUpdate() {
    const float step = Time::fixedDeltaTime;
    switch (thisRobotState) {
        case RobotState::InBase: WaitInBase(step); break;
        case RobotState::ToMine: WalkToMine(step); break;
        case RobotState::Mining: MineAtTargetMine(step); break;
        case RobotState::Back: WalkBack(step); break;
    }
}

void Robot::WaitInBase(float step) {
    // Returning before the timer advances pauses the wait and keeps the time already counted.
    if (!MayLeaveBase()) return;
    if (!targetMine()) {
        if (!warnedNoMine_) LogWarning("a mining robot has no mine to walk to; it stays in the base");
        warnedNoMine_ = true;
        return;
    }
    timer += step;
    if (timer <= kDepartureWait) return;
    thisRobotState = RobotState::ToMine;
    // Mining counts from this same timer and must begin at zero.
    timer = 0;
    ShowSprite(toMineSprite, dirToMine());
}

void Robot::WalkToMine(float step) {
    Mine* mine = targetMine();
    if (!mine) return;  // the mine went away under it: it waits where it stands until recalled
    transform().SetPosition(transform().position() + dirToMine() * (step * moveSpeed * kWalkFactor));
    if (distanceToTargetMine() >= kArrivalDistance) return;
    thisRobotState = RobotState::Mining;
    // Snaps the robot over the last stretch, so the walk home starts exactly at the mine.
    transform().SetPosition(mine->transform().position());
    HideSprite();
}

void Robot::MineAtTargetMine(float step) {
    timer += step * miningSpeed * kMiningFactor;
    // The ring shows progress as a share of the full load: a timer of 0.75 gives 0.75 / 1.5 = 0.5.
    SetRing(timer / kMiningDone);
    if (timer <= kMiningDone) return;
    thisRobotState = RobotState::Back;
    timer = 0;
    carryMineral = true;
    ShowSprite(backBaseSprite, dirToBase());
    SetRing(0);
}

void Robot::WalkBack(float step) {
    transform().SetPosition(transform().position() + dirToBase() * (step * moveSpeed * kWalkFactor));
    if (distanceToBase() >= kArrivalDistance) return;
    thisRobotState = RobotState::InBase;
    transform().SetPosition(BasePosition());
    // A robot recalled before it finished mining arrives here without a load and is paid nothing.
    // The flag is cleared before the payout, so one load pays once.
    if (carryMineral) {
        carryMineral = false;
        Deliver();
    }
    HideSprite();
}

// The base pays the load out; the wallet's change is what this delivery brought.
void Robot::Deliver() {
    if (!Base::instance) return;
    const CoinsManager* wallet = CoinsManager::instance;
    if (thisRobotType == RobotType::DiamondRobot) {
        // Kept in 64 bits so the subtraction below cannot overflow, whatever the 32-bit count
        // holds.
        const int64_t before = wallet ? wallet->diamondCount : 0;
        Base::instance->GetDiamondMineral();
        if (wallet) diamondsDelivered += wallet->diamondCount - before;
    } else {
        const int64_t before = wallet ? wallet->coinCount : 0;
        Base::instance->GetGoldMineral();
        if (wallet) goldDelivered += wallet->coinCount - before;
    }
}

void Robot::BackToBaseFast() {
    // With the unlock, robots work through the waves, so a recall leaves them alone.
    if (DataManager::miningIgnoreMonsterUnlocked) return;
    // carryMineral is left untouched: a robot already walking home with a load still delivers it,
    // while one that was mining loses its progress.
    thisRobotState = RobotState::Back;
    timer = 0;
    ShowSprite(nullptr, dirToBase());
    SetRing(0);
}

// A negative timer lengthens the coming wait: a value of 1 starts it at -1, and it must pass 0.5,
// so the robot leaves after about 1.5 seconds. The timer is shared, so a call during mining would
// set the progress back too.
void Robot::SetReadyTime(float _timeValue) { timer = -_timeValue; }

// A null look keeps the current picture. The art faces +x, so a robot heading to -x is mirrored.
void Robot::ShowSprite(const Sprite* look, Vec3 heading) {
    if (!robotSprite) return;
    if (look) robotSprite->sprite = look;
    // A heading with no x part gives no side to face, so the last one stays.
    if (heading.x != 0) robotSprite->flipX = heading.x < 0;
    robotSprite->SetEnabled(true);
}

void Robot::HideSprite() {
    if (robotSprite) robotSprite->SetEnabled(false);
}

// The faint track shows only around a mine being worked, so walking and waiting robots stay clean.
void Robot::SetRing(float fraction) {
    if (!weaponCDIcon) return;
    weaponCDIcon->SetCDCircle(fraction);
    if (weaponCDIcon->track) weaponCDIcon->track->gameObject().SetActive(fraction > 0);
}

}  // namespace df
