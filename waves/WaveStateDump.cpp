/*
 * Describes the waves and the base as JSON for the state dump. Two section functions are
 * registered by name; each reads the live singletons when it is called and changes nothing in
 * them. A section is null when the object it describes does not exist, and some keys appear only
 * when there is something to tell, so a reader must allow for both.
 */
#include "waves/WaveStateDump.h"

#include "engine/core/Scene.h"
#include "engine/platform/StateDump.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "waves/Base.h"
#include "waves/LevelManager.h"
#include "waves/Monster.h"
#include "waves/MonsterManager.h"
#include "waves/SettlementPanel.h"
#include "waves/WaveDataSettlementContainer.h"

namespace df {
namespace {

nlohmann::json SettlementSummary(const MonsterManager& director) {
    nlohmann::json records = nlohmann::json::array();
    for (const WaveDataSettlement& record : director.waveDataSettlementList) {
        // Adds up the counts as the level table gives them, before the cycle multiplies them at
        // spawning: a group of 3 counts as 3 in cycle 2 as well. The 64-bit sum leaves room for
        // many large groups.
        int64_t monsters = 0;
        if (record.monsterLevel)
            for (const MonsterGroup& group : record.monsterLevel->monsterGroups) monsters += group.monsterCount;
        // A record without a level is reported as not begun, with 0 monsters, but keeps its place
        // so that the array matches the list index by index.
        records.push_back({{"begun", record.monsterLevel != nullptr},
                           {"groupMonsters", monsters},
                           {"goldFromMonster", record.goldFromMonster},
                           {"goldFromMine", record.goldFromMine},
                           {"diamondFromMine", record.diamondFromMine}});
    }
    return records;
}

nlohmann::json WavesSection() {
    const MonsterManager* director = MonsterManager::instance;
    Scene* scene = Scene::current();
    if (!director || !scene) return nullptr;
    // Empty when no monster object exists at all; the dump writes 0 then, the same as for monsters
    // that are all out of view. The monstersAlive count tells the two cases apart.
    const auto inView = MonsterManager::monstersInView();
    nlohmann::json waves = {
        {"waveIndex", director->waveIndex},
        {"cycle", director->roundIndex},
        {"globalWave", director->globalWaveNumber()},
        {"waveState", director->thisGameState == MonsterManager::GameState::MonsterTime ? "MonsterTime" : "MiningTime"},
        {"spawnTimer", director->spawnTimer},
        {"monstersAlive", scene->FindObjectsOfType<Monster>().size()},
        {"monstersInView", inView ? inView->size() : 0},
        {"settlements", SettlementSummary(*director)},
    };
    if (LevelManager::instance) waves["levelContent"] = LevelManager::instance->levelContentName;
    if (const SettlementPanel* report = SettlementPanel::instance) {
        // Summed from the report's rows, so these numbers grow row by row and are 0 before the
        // first, whether or not the totals row is visible yet.
        const SettlementTotals totals = report->totals();
        const bool totalsShown = report->totalsRow && report->totalsRow->gameObject().activeSelf();
        // Tests the whole parent chain, while totalsShown looks only at the row's own switch. A
        // hidden loss line is dumped as an empty text.
        const bool lossShown = report->lossText && report->lossText->gameObject().activeInHierarchy();
        // Matches how the panel hides, by scale zero; it already counts as shown while it is still
        // growing. Without a rows view, scrolledToEnd is true and the offset 0.
        waves["report"] = {{"shown", report->transform().localScale().x > 0},
                           {"title", report->titleText ? report->titleText->text : std::string()},
                           {"rows", report->containers.size()},
                           {"scrolledToEnd", !report->rowsView || report->rowsView->atEnd()},
                           {"scrollOffset", report->rowsView ? report->rowsView->scrollOffset() : 0.0f},
                           {"totalsShown", totalsShown},
                           {"totals",
                            {{"goldFromMonster", totals.goldFromMonster},
                             {"goldFromMine", totals.goldFromMine},
                             {"diamondFromMine", totals.diamondFromMine}}},
                           {"lossLine", lossShown ? report->lossText->text : std::string()}};
    }
    return waves;
}

nlohmann::json BaseSection() {
    const Base* base = Base::instance;
    if (!base) return nullptr;
    nlohmann::json section = {
        {"life", base->lifeCurrent},
        {"lifeMax", base->lifeMax},
        {"on", base->baseSelf && base->baseSelf->activeSelf()},
        {"ruin", base->baseDestroyedRuin.get() != nullptr},
    };
    // The key is left out until a death has been recorded, so its absence differs from a death
    // that cost nothing.
    if (base->lastDeath)
        section["lastDeath"] = {{"goldLost", base->lastDeath->goldLost},
                                {"diamondsCarried", base->lastDeath->diamondsCarried},
                                {"diamondsKept", base->lastDeath->diamondsKept},
                                {"diamondDrops", base->lastDeath->diamondDrops}};
    return section;
}

}  // namespace

// Has to run before a dump is to contain these two sections.
void RegisterWaveStateDump() {
    StateDump::Register("waves", WavesSection);
    StateDump::Register("base", BaseSection);
}

}  // namespace df
