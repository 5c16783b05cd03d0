// A development preview: lays out the monsters of the first waves of the level table in rows, one
// row per wave. Nothing in play calls it.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace df {

class Monster;

class LevelVisualization : public Component {
public:
    static constexpr float kMonsterStep = 0.3f;  // after each monster of a row
    static constexpr float kGroupGap = 0.35f;    // after each group, on top
    static constexpr float kRowStep = 2;

    int32_t waveCountMax = 0;  // set in the scene
    std::vector<std::string> waveContents;
    std::vector<Monster*> monsterList;

    void GetWaveContents();
    // The copies go at the end of the frame.
    void EmptyMonsters();
};

}  // namespace df
