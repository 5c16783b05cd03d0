// Fixed metrics for runs without a display: every glyph is a box of the same advance.
#include <unordered_map>

#include "engine/render/Font.h"

namespace df {
namespace {
class FixedFont final : public FontProvider {
public:
    const Glyph& GetGlyph(char32_t codepoint, int pixelSize, bool) override {
        const int kind = codepoint == U' ' ? 0 : codepoint > 0x2E80 ? 1 : 2;
        Glyph& g = cache_[pixelSize * 4 + kind];
        const float size = float(pixelSize);
        g.width = size * 0.5f;
        g.height = size * 0.7f;
        g.bearingY = g.height;
        g.advance = kind == 0 ? size * 0.3f : kind == 1 ? size : size * 0.55f;  // CJK glyphs are wide
        return g;
    }
    float Ascent(int pixelSize) override { return float(pixelSize) * 0.8f; }
    float LineHeight(int pixelSize) override { return float(pixelSize) * 1.2f; }

private:
    std::unordered_map<int, Glyph> cache_;
};

std::unique_ptr<FontProvider>& Slot() {
    static std::unique_ptr<FontProvider> provider = std::make_unique<FixedFont>();
    return provider;
}
}  // namespace

FontProvider& FontProvider::current() { return *Slot(); }
void FontProvider::Install(std::unique_ptr<FontProvider> provider) {
    Slot() = provider ? std::move(provider) : std::make_unique<FixedFont>();
}

}  // namespace df
