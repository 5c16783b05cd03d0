// The price tag beside an upgrade node: the price and the icon of the currency it is paid in.
#pragma once
#include <cstdint>

#include "engine/core/Component.h"

namespace df {

class SpriteRenderer;
class TextMesh;

class PriceLabel : public Component {
public:
    enum class PriceType : int32_t { Gold = 0, Diamond = 1 };

    static constexpr int kOutlineOrder = 309;
    static constexpr int kBackgroundOrder = 310;
    static constexpr int kIconOrder = 311;
    static constexpr int kTextOrder = 312;

    // All set by the template.
    TextMesh* priceText = nullptr;
    SpriteRenderer* bg = nullptr;
    SpriteRenderer* containerOutLine = nullptr;
    SpriteRenderer* icon = nullptr;
    SpriteRenderer* goldIcon = nullptr;
    SpriteRenderer* diamondIcon = nullptr;

    void Awake() override;

    void UpdatePriceText(int32_t price) { UpdatePriceText(price, PriceType::Gold); }
    void UpdatePriceText(int32_t price, PriceType type);
    void Show();
    void Hide();
};

}  // namespace df
