// One icon of the relic row on the heads-up display: the relic's image and how many were taken.
#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Component.h"

namespace df {

class Image;
class Text;
struct Sprite;

class RelicShower : public Component {
public:
    std::string relicName;
    const Sprite* relicIcon = nullptr;
    int32_t relicCount = 0;
    Text* relicCountText = nullptr;   // set in the template
    Image* relicIconImage = nullptr;  // set in the template

    void Refresh();
};

}  // namespace df
