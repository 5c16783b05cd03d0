// Real fonts: a Chinese-capable face found by fontconfig, glyphs for mixed Latin, Chinese and symbols,
// and the text actually drawn.
#include <SDL_ttf.h>

#include "engine/backend/SdlFont.h"
#include "engine/backend/Submit.h"
#include "engine/backend/TextureCache.h"
#include "engine/render/TextLayout.h"
#include "engine/render/Utf8.h"
#include "tests/backend/BackendFixture.h"

namespace df::test {
namespace {

struct FontTest : SdlVideoTest {
    FontTest() : textures(renderer) {
        TTF_Init();
        font = SdlFont::Create(renderer, textures);
    }
    ~FontTest() override {
        font.reset();
        FontProvider::Install(nullptr);  // a test may have handed the font over
        TTF_Quit();
    }
    TextureCache textures;
    std::unique_ptr<SdlFont> font;
};

const char* const kMixedText = "Speed \xC3\x97 2 \xE9\x80\x9F\xE5\xBA\xA6 \xE5\x8D\x87\xE7\xBA\xA7 \xE2\x86\x92";  // Speed × 2 速度 升级 →

TEST_F(FontTest, TheFirstFaceCoversChinese) {
    ASSERT_TRUE(font);
    TTF_Font* first = TTF_OpenFontIndex(font->faces()[0].file.c_str(), 24, font->faces()[0].index);
    ASSERT_NE(first, nullptr);
    for (char32_t cp : {U'\u901F', U'\u5EA6', U'\u5347', U'\u7EA7', U'\u9AD4'})  // simplified and traditional
        EXPECT_TRUE(TTF_GlyphIsProvided32(first, Uint32(cp))) << std::hex << uint32_t(cp);
    TTF_CloseFont(first);
}

TEST_F(FontTest, EveryCharacterOfMixedTextHasAGlyphInAnAtlas) {
    ASSERT_TRUE(font);
    const std::string_view text = kMixedText;
    for (size_t i = 0; i < text.size();) {
        const char32_t cp = NextCodepoint(text, i);
        const Glyph& g = font->GetGlyph(cp, 32, false);
        EXPECT_GT(g.advance, 0) << std::hex << uint32_t(cp);
        if (cp == U' ') continue;
        EXPECT_GT(g.width, 0) << std::hex << uint32_t(cp);
        EXPECT_NE(g.texture, 0u) << std::hex << uint32_t(cp);
        EXPECT_GT(g.uv.width, 0) << std::hex << uint32_t(cp);
    }
    // Chinese glyphs are full width, Latin ones narrower.
    EXPECT_GT(font->GetGlyph(U'\u901F', 32, false).advance, font->GetGlyph(U'e', 32, false).advance * 1.5f);
    // The same glyph comes from the cache; other sizes and weights are glyphs of their own on the same page.
    EXPECT_EQ(&font->GetGlyph(U'S', 32, false), &font->GetGlyph(U'S', 32, false));
    const Glyph& large = font->GetGlyph(U'S', 64, true);
    EXPECT_GT(large.height, font->GetGlyph(U'S', 32, false).height * 1.7f);
    EXPECT_EQ(large.texture, font->GetGlyph(U'S', 32, false).texture);
    EXPECT_GT(font->Ascent(64), font->Ascent(32) * 1.7f);
    EXPECT_EQ(font->atlasCount(), 1);
}

TEST_F(FontTest, MixedTextIsDrawnWhereItsLayoutPutsIt) {
    ASSERT_TRUE(font);
    FontProvider::Install(std::move(font));  // the layout asks the current provider
    DrawList list;
    list.width = kWidth;
    list.height = kHeight;
    AppendScreenText(list, kMixedText, 10, 60, 20, Color::white());
    Submit(renderer, textures, list, {0, 0, kWidth, kHeight});
    const Image image = ReadBack(renderer, kWidth, kHeight);
    TextLayout layout;
    LayoutText(kMixedText, 20, false, TextAlignment::Left, 1, layout);
    ASSERT_EQ(layout.glyphs.size(), 12u);  // the spaces take room but draw nothing
    for (size_t i : {size_t(0), size_t(5), size_t(7), size_t(11)}) {  // S, ×, 速, →
        const PlacedGlyph& g = layout.glyphs[i];
        const int x0 = 10 + int(g.x), y0 = 60 + int(g.y);
        const int lit = image.Count(x0, y0, x0 + int(g.glyph.width) + 1, y0 + int(g.glyph.height) + 1,
                                    [](Pixel p) { return p.r > 128; });
        EXPECT_GT(lit, int(g.glyph.width * g.glyph.height * 0.1f)) << "glyph " << i;
    }
    EXPECT_EQ(image.Count(0, 0, kWidth, 50, [](Pixel p) { return p.r > 0; }), 0);  // nothing above the line
}

// Synthetic bold smears dense CJK strokes into blobs: a face without a real bold draws bold text regular,
// and a face with one draws it from that face.
TEST_F(FontTest, BoldTextUsesARealBoldFaceOrNone) {
    ASSERT_TRUE(font);
    for (char32_t cp : {U'\u8266', U'\u901F', U'R', U'm'}) {  // 艦 速, then Latin
        const Glyph regular = font->GetGlyph(cp, 48, false);
        const Glyph& bold = font->GetGlyph(cp, 48, true);
        const bool cjk = cp > 0x2E80;
        const FontFace& face = font->faces()[cjk ? 0 : font->faces().size() - 1];
        if (face.bold) {
            EXPECT_NE(face.bold->file, face.file);
            EXPECT_GT(bold.width, regular.width) << std::hex << uint32_t(cp);
        } else {
            EXPECT_EQ(bold.width, regular.width) << std::hex << uint32_t(cp);
            EXPECT_EQ(bold.advance, regular.advance) << std::hex << uint32_t(cp);
            EXPECT_EQ(bold.height, regular.height) << std::hex << uint32_t(cp);
        }
    }
}

}  // namespace
}  // namespace df::test
