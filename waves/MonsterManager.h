// The wave director: on every physics step it watches for living monsters, closes a wave when the
// last one is gone, counts the pause down and begins the next wave from the level table, spawning
// each group in its pattern on a circle outside the gun range. It pays the gold of dead monsters,
// keeps one settlement record per wave, and answers the monster queries every weapon uses.
#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Signal.h"
#include "engine/math/Vec.h"
#include "waves/MonsterLevel.h"

namespace df {

class Monster;

struct WaveDataSettlement {
    std::shared_ptr<const MonsterLevel> monsterLevel;  // set when the wave begins
    int32_t goldFromMonster = 0;
    int32_t goldFromMine = 0;
    int32_t diamondFromMine = 0;
};

class MonsterManager : public Component {
public:
    enum class GameState : int32_t { MonsterTime = 0, MiningTime = 1 };

    static inline MonsterManager* instance = nullptr;
    int32_t monsterLevelsCount = 15;
    float spawnTimer = 0;
    float spawnTimeMax = 9;
    bool allMonsterDead = false;
    int32_t waveIndex = 0;
    int32_t roundIndex = 1;
    int32_t waveIndexStart = 0;
    int32_t roundStart = 1;
    float monsterValueTotal = 0;
    GameState thisGameState = GameState::MiningTime;
    std::vector<WaveDataSettlement> waveDataSettlementList;

    // The length of a cycle the wave numbering assumes.
    static constexpr int32_t kWavesPerCycle = 16;
    // Groups spawn this far outside the gun range.
    static constexpr float kSpawnBeyondRange = 2.5f;

    // What the layers above hear; the scene subscribes them.
    Signal<float> countdownChanged;     // share of the pause left before the next wave; 1 while monsters fight
    Signal<int32_t> waveNumberChanged;  // the wave number to show
    Signal<> waveCleaned;               // the last monster of the wave is gone
    Signal<> launchOpened;              // between waves: the ship may launch home
    Signal<> waveBeginning;             // before anything of the next wave is done
    Signal<> waveBegan;                 // its monsters are on their way
    Signal<> launchClosed;              // the ship stays while a wave is fought
    // The field is cleared of monsters, their bullets and bars, and drops; what else lies about goes too.
    static inline Signal<> fieldCleared;

    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void OnDestroy() override;

    void WaveClean();
    void WaveBegin();
    // False when the wave content cannot be read; then the wave does not begin.
    bool SpawnMonsterLevel(int32_t monsterLevelIndex);
    void ResetData();
    void GetIntervalBetweenWaves();
    std::shared_ptr<const MonsterLevel> GetLevelMonsterData();
    void MonsterDead(Vec3 pos, float monsterValue);

    // waveIndex + 16 per completed cycle, saturating at the 32-bit limit.
    int32_t globalWaveNumber() const;
    // Whether the end-of-wave step at this wave index offers a relic, for an offer interval.
    static bool RelicOfferDue(int32_t waveIndex, int32_t interval);

    void AddWaveDataSettlement();
    WaveDataSettlement* currentWaveDataSettement();
    void CurrentWaveDataSettlementAddGoldFromMonster(int32_t value);
    void CurrentWaveDataSettlementAddGoldFromMine(int32_t value);
    void CurrentWaveDataSettlementAddDiamondFromMine(int32_t value);

    // Queries over the monsters in view: within the gun range of the origin and available.
    // None when no monster object exists at all.
    static std::optional<std::vector<Monster*>> monstersInView();
    // The same into the caller's buffer, for the weapons that ask every step; false for none.
    static bool monstersInView(std::vector<Monster*>& out);
    // Whether one monster is in view, for the weapons that look at a few monsters near a point.
    static bool isInView(const Monster& monster);
    static Monster* randomMonster();
    static Monster* closestMonster(Vec3 pos);
    static std::vector<Monster*> monstersInRangeAAndB(float inSideRadius, float outSideRadius);
    static void monstersInRangeAAndB(float inSideRadius, float outSideRadius, std::vector<Monster*>& out);
    static std::optional<std::vector<Monster*>> randomEnemiesList(int32_t count);
    // Clears the field after a lost round: monsters, their bullets and bars, drops, mushroom bombs.
    static void DestroyAliveMonsters();

    // One group's spawn sequence; N = count x cycle, nothing when N <= 0 or it would overflow.
    Routine SpawnMonsterGroup(MonsterGroup group);

private:
    void EnterMonsterTime();
    void CountDownToNextWave();
    GameObject* SpawnMonster(const Template* monsterTemplate, Vec3 position);
};

}  // namespace df
