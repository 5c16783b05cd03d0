// Glyph metrics and atlas places. The backend gives real fonts; headless runs use fixed metrics.
#pragma once
#include <memory>

#include "engine/render/DrawList.h"

namespace df {

struct Glyph {
    TextureId texture = 0;
    RectF uv;             // in the atlas, 0..1
    float width = 0, height = 0;  // bitmap size in pixels
    float bearingX = 0;   // from the pen to the bitmap's left
    float bearingY = 0;   // from the baseline up to the bitmap's top
    float advance = 0;
};

class FontProvider {
public:
    virtual ~FontProvider() = default;
    virtual const Glyph& GetGlyph(char32_t codepoint, int pixelSize, bool bold) = 0;
    virtual float Ascent(int pixelSize) = 0;
    virtual float LineHeight(int pixelSize) = 0;

    // The provider in use; a fixed-metric one until a backend installs its own.
    static FontProvider& current();
    static void Install(std::unique_ptr<FontProvider> provider);
};

}  // namespace df
