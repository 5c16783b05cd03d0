// The rising "+ N" label over the base when a robot delivers its load; it lives one second.
#pragma once
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/math/Color.h"

namespace df {

class TextMesh;

class GetMineralValueText : public Component {
public:
    enum class MineralType : int32_t { gold = 0, diamond = 1 };

    TextMesh* valueText = nullptr;
    Color goldColor = Color::white();     // set in the template
    Color diamondColor = Color::white();  // set in the template

    void Awake() override;
    void SetValue(int32_t value, MineralType _mineralType);
};

}  // namespace df
