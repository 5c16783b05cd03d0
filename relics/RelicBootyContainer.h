// One relic card of the relic choice: the relic's icon, name and description. It grows a little under
// the pointer, and a press picks its relic through the panel that holds it.
#pragma once
#include <string>

#include "engine/core/Component.h"

namespace df {

class Image;
class Text;
struct RelicData;

class RelicBootyContainer : public Component {
public:
    static constexpr float kHoverScale = 1.1f;
    static constexpr float kHoverSeconds = 0.1f;

    Text* relicNameText = nullptr;
    Text* relicDetailText = nullptr;
    Image* relicIconImage = nullptr;
    std::string relicName;

    void GetData(const RelicData& _relicData);

    bool OnPointerEnter(PointerEvent& event) override;
    bool OnPointerExit(PointerEvent& event) override;
    bool OnPointerDown(PointerEvent& event) override;
};

}  // namespace df
