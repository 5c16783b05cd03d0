// One row of the round report: a wave's number, its monsters as icons and what it brought.
#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"

namespace df {

class Image;
class Text;
struct Sprite;

class WaveDataSettlementContainer : public Component {
public:
    static constexpr float kIconStep = 20;  // canvas units between icons

    std::vector<const Sprite*> monsterSpriteList;
    int32_t diamondFromMineCount = 0;
    int32_t goldFromMineCount = 0;
    int32_t goldFromMonsterCount = 0;
    int32_t waveIndex = 0;
    // Set in the row's template; the icon template is itself copied from a template.
    Image* monsterIconTemplate = nullptr;
    float monsterIconsWidth = 0;  // the icons' column: a big wave's icons close up to stay inside it
    Text* diamondFromMineCountText = nullptr;
    Text* goldFromMindCountText = nullptr;
    Text* goldFromMonsterCountText = nullptr;
    Text* waveIndexText = nullptr;

    void AddMonsterSprite(const Sprite* sprite) { monsterSpriteList.push_back(sprite); }
    void UpdateTexts();
    void UpdateMonsterSpriters();
};

}  // namespace df
