/*
 * Rebuilds a grid of monster copies from the level table. Earlier copies are removed first, then
 * the wave strings are collected, parsed into groups and laid out from left to right under this
 * object.
 */
#include "waves/LevelVisualization.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/platform/Log.h"
#include "engine/resources/Resources.h"
#include "waves/LevelManager.h"
#include "waves/Monster.h"
#include "waves/MonsterLevel.h"

namespace df {

void LevelVisualization::GetWaveContents() {
    EmptyMonsters();
    // Takes the manager from the scene, so the preview does not depend on its Awake having set the
    // instance.
    if (auto* levels = scene().FindObjectOfType<LevelManager>()) LevelManager::instance = levels;
    waveContents.clear();
    // A wave without an entry is stored as an empty string, keeping row numbers equal to wave
    // indices.
    for (int32_t wave = 0; wave < waveCountMax && LevelManager::instance; ++wave)
        waveContents.push_back(LevelManager::instance->GetCurrentLevelContent(wave).value_or(""));

    for (size_t row = 0; row < waveContents.size(); ++row) {
        const auto groups = ParseWaveContent(waveContents[row]);
        if (!groups) continue;
        float x = 0;
        for (const WaveGroupText& group : *groups) {
            Logf("{}{}", group.monsterName, group.monsterCount);
            const Template* original = Resources::LoadTemplate("Monsters/" + group.monsterName);
            for (int32_t k = 0; k < group.monsterCount; ++k) {
                GameObject* copy = Instantiate(original, &transform());
                if (!copy) break;
                copy->transform().SetLocalPosition({x, -kRowStep * float(row), 0});
                if (auto* monster = copy->GetComponent<Monster>()) monsterList.push_back(monster);
                // Groups of 3 and 1 stand at x = 0, 0.3, 0.6 and then 1.25, because the gap adds
                // to the step after the third.
                x += kMonsterStep;
            }
            x += kGroupGap;
        }
    }
}

void LevelVisualization::EmptyMonsters() {
    for (Monster* monster : monsterList) Destroy(&monster->gameObject());
    // Cleared at once, so the list holds no pointers to monsters that are about to go.
    monsterList.clear();
}

}  // namespace df
