// A label: rich text laid out in the element's rectangle with the current font.
#pragma once
#include <string>

#include "engine/render/TextMesh.h"  // TextAnchor
#include "engine/ui/Graphic.h"
#include "engine/ui/RichTextLayout.h"

namespace df {

class FontProvider;

enum class HorizontalWrapMode : uint8_t { wrap, overflow };
enum class VerticalWrapMode : uint8_t { truncate, overflow };

class Text : public Graphic {
public:
    std::string text;
    int fontSize = 24;  // canvas units
    bool bold = false;
    TextAnchor alignment = TextAnchor::UpperLeft;  // the same anchors as world text
    float lineSpacing = 1;
    bool supportRichText = true;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::wrap;
    VerticalWrapMode verticalOverflow = VerticalWrapMode::truncate;
    // Best fit: the largest size in the range whose lines fit the rectangle.
    bool resizeTextForBestFit = false;
    int resizeTextMinSize = 10, resizeTextMaxSize = 40;

    float preferredWidth();   // the widest line, unwrapped
    float preferredHeight();  // every line, wrapped in the current width
    const RichTextLayout& layout();  // as drawn
    int fontSizeUsed();          // fontSize, or the best fit's choice
    size_t visibleLineCount();   // lines that fit the rectangle when truncating
    // Where a caret after the last visible character stands: its foot and height, local units.
    void GetEndCaret(Vec2& foot, float& height);

    void Draw(UIDrawContext& context) override;

private:
    struct Key {
        std::string text;
        bool rich = true, bold = false, bestFit = false;
        int fontSize = 0, minSize = 0, maxSize = 0;
        float lineSpacing = 0, wrapWidth = 0, fitHeight = 0, pixelsPerUnit = 0;
        const FontProvider* font = nullptr;
        bool operator==(const Key&) const = default;
    };
    Key CurrentKey() const;
    void Refresh();
    RichTextSettings Settings(int size, float wrapWidth) const;
    // Calls place(line, x, baseline) for every visible line.
    template <typename Place>
    void PlaceLines(Place&& place);

    Key key_;
    bool valid_ = false;
    std::vector<RichChar> chars_;
    RichTextLayout layout_;
    int sizeUsed_ = 0;
};

}  // namespace df
