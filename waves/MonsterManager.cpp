/*
 * Runs the wave loop: while a monster exists the countdown stands still, the first step without
 * one settles the wave, and the following steps count down to the next. A beginning wave reads its
 * text by waveIndex, builds the groups and starts one spawning coroutine for each. roundIndex
 * multiplies the group sizes and moves on when the waves of a cycle run out. Dying monsters report
 * back to have their gold turned into coins and entered in the newest settlement record. The
 * queries pick targets by gun range around the world origin.
 */
#include "waves/MonsterManager.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Scene.h"
#include "engine/platform/Log.h"
#include "engine/random/Random.h"
#include "engine/resources/Resources.h"
#include "progression/DataManager.h"
#include "progression/GameState.h"
#include "relics/RelicManager.h"
#include "text/DialoguePanel.h"
#include "text/TipPanel.h"
#include "waves/DiamondDrop.h"
#include "waves/LevelManager.h"
#include "waves/LifeSlider.h"
#include "waves/Monster.h"
#include "waves/MonsterOX.h"
#include "waves/MonsterShooterBullet.h"

namespace df {

namespace {

constexpr float kTwoPi = 6.2831855f;

// Callers do their sums in 64 bits and narrow here, so a counter at the 32-bit limit stays there
// instead of wrapping.
int32_t Saturate(int64_t value) {
    return int32_t(std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

// A new random direction on the ground, from two fresh draws.
Vec3 RandomGroundDirection() {
    const float u1 = Random::value();
    const float u2 = Random::value();
    return Vec3{u1 - 0.5f, 0, u2 - 0.5f}.normalized();
}

// The monster objects of the scene, into a buffer kept between calls so queries do not allocate.
std::vector<Monster*>& AllMonsters() {
    // One buffer serves every call, so the next call overwrites what an earlier reference shows.
    static std::vector<Monster*> all;
    Scene::current()->FindObjectsOfType(all);
    return all;
}

bool InView(const Monster& monster, float range) {
    // Distance is taken from the world origin. The available flag leaves out diggers still below
    // ground.
    return monster.available && monster.transform().position().magnitude() < range;
}

// The monsters in view into a reused buffer; false when no monster object exists at all.
bool CollectInView(std::vector<Monster*>& out) {
    // Cleared first, so the caller gets an empty list on false as well. True with an empty list
    // means that monsters exist but none is in view.
    out.clear();
    const std::vector<Monster*>& all = AllMonsters();
    if (all.empty()) return false;
    const float range = DataManager::gunRangeValueCurrent();
    for (Monster* monster : all)
        if (InView(*monster, range)) out.push_back(monster);
    return true;
}

// Separate from the buffer in AllMonsters, which CollectInView reads while it fills this one.
std::vector<Monster*>& InViewBuffer() {
    static std::vector<Monster*> buffer;
    return buffer;
}

}  // namespace

void MonsterManager::Awake() {
    instance = this;
    // Starts true so that an empty field at the outset leads to the countdown and not to
    // WaveClean.
    allMonsterDead = true;
    spawnTimer = spawnTimeMax;
}

void MonsterManager::Start() {
    waveDataSettlementList.clear();
    // Opens a record at once, so gold earned before the first wave has somewhere to go.
    AddWaveDataSettlement();
}

void MonsterManager::OnDestroy() {
    // A newer manager may have taken the slot, and it must stay registered.
    if (instance == this) instance = nullptr;
}

// --- the wave loop ---------------------------------------------------------------------------------

void MonsterManager::FixedUpdate() {
    if (CurrentGameState::Is(df::GameState::inSpace)) return;
    // Any monster holds the countdown, including one out of view.
    if (scene().FindObjectOfType<Monster>()) {
        EnterMonsterTime();
        return;
    }
    // The flag makes the clean-up run once per cleared field; EnterMonsterTime arms it again.
    if (!allMonsterDead) {
        allMonsterDead = true;
        WaveClean();
    }
    CountDownToNextWave();
}

void MonsterManager::EnterMonsterTime() {
    allMonsterDead = false;
    // The countdown shows full for as long as monsters are about.
    countdownChanged.Raise(1);
    thisGameState = GameState::MonsterTime;
}

void MonsterManager::CountDownToNextWave() {
    spawnTimer -= Time::deltaTime;
    if (spawnTimer <= 0) WaveBegin();
    // Raised after WaveBegin, which has refilled the timer, so listeners get 1 at the start of a
    // wave and not a value at or below 0.
    countdownChanged.Raise(spawnTimer / spawnTimeMax);
    thisGameState = GameState::MiningTime;
}

// With an interval of 8 this is due at waveIndex 4, 12 and 20: 12 - 2 = 10, and 10 % 8 = 2. An
// interval of 0 cannot divide, so the plain difference is used and 4 alone is due. Intervals of 1
// and 2 leave no remainder of 2, so nothing is due.
bool MonsterManager::RelicOfferDue(int32_t waveIndex, int32_t interval) {
    const int64_t dividend = int64_t(waveIndex) - 2;
    const int64_t remainder = interval == 0 ? dividend : dividend % interval;
    return remainder == 2;
}

// WaveBegin has already moved waveIndex on, so a value of 1 here means that wave 0 was just
// cleared.
void MonsterManager::WaveClean() {
    waveCleaned.Raise();
    const int32_t interval = RelicManager::instance ? RelicManager::instance->supplyBoxAppearIntervalRoundCount() : 8;
    if (RelicOfferDue(waveIndex, interval) && DialoguePanel::instance)
        DialoguePanel::instance->StartDialoguesWithString("relic", 1);
    launchOpened.Raise();
    if (TipPanel::instance) {
        if (waveIndex == 2)
            TipPanel::instance->ShowLaunchShipTip();
        else if (waveIndex == 1)
            TipPanel::instance->ShowUpdateWithGoldTip();
    }
    // From here gold goes to the coming wave's record, including what is mined before that wave
    // begins.
    AddWaveDataSettlement();
}

void MonsterManager::GetIntervalBetweenWaves() {
    spawnTimeMax = DataManager::getCurrentValueByString("baseIntervalBetweenWaves");
}

void MonsterManager::WaveBegin() {
    waveBeginning.Raise();
    GetIntervalBetweenWaves();
    // Refilled before the spawn is tried, so a wave that fails to load waits a full pause and is
    // not retried every step.
    spawnTimer = spawnTimeMax;
    if (!SpawnMonsterLevel(waveIndex)) return;  // the same wave is tried again after the next pause
    // Raised before the increment, so the number shown belongs to the wave that is starting.
    waveNumberChanged.Raise(globalWaveNumber());
    ++waveIndex;
    waveBegan.Raise();
    launchClosed.Raise();
    if (waveIndex == 3 && TipPanel::instance) TipPanel::instance->ShowChangeGameSpeedTip();
}

bool MonsterManager::SpawnMonsterLevel(int32_t monsterLevelIndex) {
    // An index equal to the count still belongs to this cycle; the next one wraps to wave 0,
    // raises the cycle and draws new content.
    if (monsterLevelIndex > monsterLevelsCount) {
        waveIndex = 0;
        roundIndex = Saturate(int64_t(roundIndex) + 1);
        if (LevelManager* levels = LevelManager::instance) levels->DrawLevelContent();
    }
    // Reads waveIndex and not the parameter, so a wrap just above takes effect. It must also
    // follow DrawLevelContent.
    std::shared_ptr<const MonsterLevel> level = GetLevelMonsterData();
    if (!level) return false;
    // The record shares ownership of the level, which keeps it alive after this call.
    if (WaveDataSettlement* record = currentWaveDataSettement()) record->monsterLevel = level;
    for (const MonsterGroup& group : level->monsterGroups) StartCoroutine(SpawnMonsterGroup(group));
    return true;
}

std::shared_ptr<const MonsterLevel> MonsterManager::GetLevelMonsterData() {
    const LevelManager* levels = LevelManager::instance ? LevelManager::instance : scene().FindObjectOfType<LevelManager>();
    if (!levels) {
        LogWarning("no level manager in the scene; the wave cannot begin");
        return nullptr;
    }
    const std::optional<std::string> content = levels->GetCurrentLevelContent(waveIndex);
    if (!content) {
        LogWarningf("level table has no wave {} in \"{}\"", waveIndex, levels->levelContentName);
        return nullptr;
    }
    return BuildMonsterLevel(*content);
}

void MonsterManager::ResetData() {
    spawnTimer = spawnTimeMax;
    waveIndex = waveIndexStart;
    roundIndex = roundStart;
    const int32_t skipped = int32_t(DataManager::getCurrentValueByString("baseWaveSkipper"));
    // Splits the skipped waves into whole cycles and a rest: if a cycle had 10 waves, skipping 23
    // would add 3 to the wave and 2 to the cycle.
    waveIndex = Saturate(int64_t(waveIndex) + skipped % kWavesPerCycle);
    roundIndex = Saturate(int64_t(roundIndex) + skipped / kWavesPerCycle);
    waveNumberChanged.Raise(globalWaveNumber());
    if (LevelManager* levels = LevelManager::instance) levels->DrawLevelContent();
    // Drops the old run's records and opens a fresh one, so there is again a current record.
    waveDataSettlementList.clear();
    AddWaveDataSettlement();
}

int32_t MonsterManager::globalWaveNumber() const {
    // Cycle 1 adds nothing. If a cycle had 10 waves, wave 3 of cycle 2 would be number 13.
    return Saturate(int64_t(waveIndex) + int64_t(kWavesPerCycle) * (int64_t(roundIndex) - 1));
}

// Pays whole coins and carries the fraction to the next death: two monsters worth 1.5 each pay 1
// coin, then 2, because the 0.5 left over joins the second.
void MonsterManager::MonsterDead(Vec3 pos, float monsterValue) {
    monsterValueTotal += monsterValue;
    // Held at 2.0e9 before the conversion, which keeps the float within what the integers can
    // take.
    const int32_t coins = Saturate(int64_t(std::floor(std::min(monsterValueTotal, 2.0e9f))));
    // Entered at the moment of death, whether or not a coin object gets made.
    CurrentWaveDataSettlementAddGoldFromMonster(coins);
    const Template* coin = Resources::LoadTemplate("Prefab/Coin");
    for (int32_t i = 0; i < coins && coin; ++i)
        if (GameObject* made = Instantiate(coin)) made->transform().SetPosition(pos);
    monsterValueTotal -= float(coins);
}

// --- settlement records --------------------------------------------------------------------------

void MonsterManager::AddWaveDataSettlement() { waveDataSettlementList.emplace_back(); }

// Points into the list, so it must not be kept across ResetData, which clears it.
WaveDataSettlement* MonsterManager::currentWaveDataSettement() {
    return waveDataSettlementList.empty() ? nullptr : &waveDataSettlementList.back();
}

void MonsterManager::CurrentWaveDataSettlementAddGoldFromMonster(int32_t value) {
    if (WaveDataSettlement* record = currentWaveDataSettement())
        record->goldFromMonster = Saturate(int64_t(record->goldFromMonster) + value);
}

void MonsterManager::CurrentWaveDataSettlementAddGoldFromMine(int32_t value) {
    if (WaveDataSettlement* record = currentWaveDataSettement())
        record->goldFromMine = Saturate(int64_t(record->goldFromMine) + value);
}

void MonsterManager::CurrentWaveDataSettlementAddDiamondFromMine(int32_t value) {
    if (WaveDataSettlement* record = currentWaveDataSettement())
        record->diamondFromMine = Saturate(int64_t(record->diamondFromMine) + value);
}

// --- monster queries -----------------------------------------------------------------------------

std::optional<std::vector<Monster*>> MonsterManager::monstersInView() {
    std::vector<Monster*>& view = InViewBuffer();
    if (!CollectInView(view)) return std::nullopt;
    // Hands out a copy, since the shared buffer is refilled by the next query.
    return view;
}

bool MonsterManager::monstersInView(std::vector<Monster*>& out) { return CollectInView(out); }

bool MonsterManager::isInView(const Monster& monster) { return InView(monster, DataManager::gunRangeValueCurrent()); }

Monster* MonsterManager::randomMonster() {
    std::vector<Monster*>& view = InViewBuffer();
    if (!CollectInView(view) || view.empty()) return nullptr;
    return view[size_t(Random::Range(0, int(view.size())))];
}

// In view is judged from the world origin, but closeness from pos. Squared distances order the
// same way and need no root; on a tie the first one found stays.
Monster* MonsterManager::closestMonster(Vec3 pos) {
    const float range = DataManager::gunRangeValueCurrent();
    Monster* best = nullptr;
    float bestDistance = 0;
    for (Monster* monster : AllMonsters()) {
        if (!InView(*monster, range)) continue;
        const float distance = (monster->transform().position() - pos).sqrMagnitude();
        if (!best || distance < bestDistance) best = monster, bestDistance = distance;
    }
    return best;
}

std::vector<Monster*> MonsterManager::monstersInRangeAAndB(float inSideRadius, float outSideRadius) {
    std::vector<Monster*> out;
    monstersInRangeAAndB(inSideRadius, outSideRadius, out);
    return out;
}

// Keeps monsters strictly between the two radii, measured from the world origin, and the gun range
// still limits the outer one: radii 2 and 10 with a range of 6 give those beyond 2 and short of 6.
void MonsterManager::monstersInRangeAAndB(float inSideRadius, float outSideRadius, std::vector<Monster*>& out) {
    out.clear();
    const float range = DataManager::gunRangeValueCurrent();
    for (Monster* monster : AllMonsters()) {
        if (!InView(*monster, range)) continue;
        const float distance = monster->transform().position().magnitude();
        if (inSideRadius < distance && distance < outSideRadius) out.push_back(monster);
    }
}

std::optional<std::vector<Monster*>> MonsterManager::randomEnemiesList(int32_t count) {
    std::vector<Monster*>& view = InViewBuffer();
    if (!CollectInView(view) || view.empty()) return std::nullopt;
    // A negative count gives an empty list, and one beyond the number in view gives them all.
    const size_t taken = size_t(std::clamp<int64_t>(count, 0, int64_t(view.size())));
    // A shuffle stopped early: each place takes a random monster from itself onward, so none is
    // picked twice. For 3 out of 10, just the first three places are drawn.
    for (size_t i = 0; i < taken; ++i) std::swap(view[i], view[size_t(Random::Range(int(i), int(view.size())))]);
    return std::vector<Monster*>(view.begin(), view.begin() + std::ptrdiff_t(taken));
}

void MonsterManager::DestroyAliveMonsters() {
    Scene& scene = *Scene::current();
    // The null pointer passed in is not used as a value; it just tells the lambda which type to
    // look for.
    const auto destroyAll = [&scene]<typename T>(T*) {
        for (T* found : scene.FindObjectsOfType<T>()) Destroy(&found->gameObject());
    };
    // Destroyed directly and not through Dead, so these monsters pay no gold and leave no effects.
    destroyAll((Monster*)nullptr);
    destroyAll((MonsterShooterBullet*)nullptr);
    destroyAll((DiamondDrop*)nullptr);
    destroyAll((LifeSlider*)nullptr);
    fieldCleared.Raise();
}

// --- spawn patterns ------------------------------------------------------------------------------

GameObject* MonsterManager::SpawnMonster(const Template* monsterTemplate, Vec3 position) {
    return Instantiate(monsterTemplate, position, Quat::identity());
}

// The group comes by value because the coroutine's frame must hold it across the waits, however
// long the level lives.
Routine MonsterManager::SpawnMonsterGroup(MonsterGroup group) {
    if (!group.monsterTemplate) co_return;
    // A group of 5 in cycle 3 spawns 15; the product is taken in 64 bits so the limit can be
    // checked before narrowing.
    const int64_t wanted = int64_t(group.monsterCount) * roundIndex;
    if (wanted > std::numeric_limits<int32_t>::max() || wanted < std::numeric_limits<int32_t>::min()) {
        LogWarningf("group of {} x cycle {} is past the 32-bit limit; it spawns nothing", group.monsterCount,
                    roundIndex);
        co_return;
    }
    const int32_t count = int32_t(wanted);
    if (count <= 0) co_return;
    // Monsters start outside the gun range, so they have to walk into view.
    float r = DataManager::gunRangeValueCurrent() + kSpawnBeyondRange;
    const std::string& way = group.thisSpawnWay;

    if (way == "random") {
        for (int32_t i = 0; i < count; ++i) {
            // Each factor applies to the previous distance, so it drifts: 20 may become 21 and
            // then 19.95.
            r *= Random::Range(0.95f, 1.05f);
            SpawnMonster(group.monsterTemplate, RandomGroundDirection() * r);
            co_await Wait(0.05f);
        }
    } else if (way == "sector") {
        // Starts the arc on the positive or the negative x side, by an even draw.
        float theta = Mathf::PI * float(Random::Range(0, 2));
        int row = 0;
        for (int32_t i = 0; i < count; ++i) {
            if (GameObject* monster = SpawnMonster(group.monsterTemplate, Vec3{std::cos(theta), 0, std::sin(theta)} * r)) {
                const float u1 = Random::value();
                const float u2 = Random::value();
                Transform& t = monster->transform();
                // Moves each monster up to 0.05 along x and z, so the rows look less regular.
                t.SetPosition(t.position() + Vec3{u1 - 0.5f, 0, u2 - 0.5f} * 0.1f);
            }
            theta += 0.15707964f;
            // A row holds 11 monsters, 9 degrees apart. After the eleventh the angle has gone 99
            // degrees and is turned back 90, so the next row starts 9 degrees further round and
            // half a unit further out.
            if (++row > 10) {
                row = 0;
                theta -= 1.5707964f;
                r += 0.5f;
            }
        }
        co_await Wait(0.1f);
    } else if (way == "line") {
        const Vec3 d = RandomGroundDirection();
        // One file pointing away from the origin: the third monster stands 0.7 beyond the first.
        for (int32_t j = 0; j < count; ++j) SpawnMonster(group.monsterTemplate, d * (r + 0.35f * float(j)));
    } else if (way == "oxGroup") {
        const Vec3 d = RandomGroundDirection();
        const Vec3 anchor = d * r;
        // Points inward from the anchor; side is level and at right angles to it.
        const Vec3 u = -d;
        const Vec3 side = Vec3::Cross(u, Vec3::up());
        // Mostly inward with a slight slant to the side, and shared by the whole herd so that its
        // members run parallel.
        const Vec3 run = u + side * 0.2f;
        for (int32_t j = 0; j < count; ++j) {
            const float f = Random::Range(0.8f, 1.2f);
            // Ranks of three, each further out: j = 4 stands one step back and one to the side.
            // The random factor stretches each monster's own offset.
            const Vec3 offset = (-u * float(j / 3) + side * float(j % 3)) * f;
            if (GameObject* monster = SpawnMonster(group.monsterTemplate, anchor + offset))
                if (auto* ox = monster->GetComponent<MonsterOX>()) ox->monsterRunDir = run;
        }
    } else if (way == "average") {
        const float phi = Random::value() * kTwoPi;
        for (int32_t j = 0; j < count; ++j) {
            // Shares a full turn evenly from a random start: 4 monsters stand 90 degrees apart.
            // The count is above zero here, so the division holds.
            const float angle = phi + kTwoPi * float(j) / float(count);
            SpawnMonster(group.monsterTemplate, Vec3{std::cos(angle), 0, std::sin(angle)} * r);
            co_await Wait(0.1f);
        }
    } else {
        LogWarningf("unknown spawn way \"{}\"; the group spawns nothing", way);
    }
}

}  // namespace df
