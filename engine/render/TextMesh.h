// World text: drawn in its object's local XY plane with the current font, placed by its anchor.
#pragma once
#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vec.h"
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
    // In font pixels; when set, a block larger than the box shrinks to fit, down to minFitScale.
    Vec2 fitBox;
    float minFitScale = 0.6f;

    void Render(const RenderView& view, RenderQueue& queue) override;
    // The block's size in font pixels as drawn, after any shrinking to fitBox.
    Vec2 ShownSize();

private:
    float FontSize() const;
    // Lays the text out at a raster size near shownPixels, shrunk to fitBox; returns that raster size
    // and leaves the layout in layout_.
    int Layout(float shownPixels, float& fitScale);

    TextLayout layout_;
};

}  // namespace df
