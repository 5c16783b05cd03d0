// World text: drawn in its object's local XY plane with the current font, placed by its anchor.
#pragma once
#include <string>

#include "engine/math/Color.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextLayout.h"

namespace df {

enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight,
                        LowerLeft, LowerCenter, LowerRight };

class TextMesh : public Renderer {
public:
    static constexpr int kDefaultFontSize = 16;  // used when fontSize is 0

    std::string text;
    int fontSize = 0;
    float characterSize = 1;  // a font pixel is characterSize / 10 world units
    float lineSpacing = 1;
    bool bold = false;
    TextAnchor anchor = TextAnchor::UpperLeft;
    TextAlignment alignment = TextAlignment::Left;
    Color color = Color::white();

    void Render(const RenderView& view, RenderQueue& queue) override;

private:
    TextLayout layout_;
};

}  // namespace df
