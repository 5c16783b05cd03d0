// A sprite (or a plain colour) in the element's rectangle: simple, nine-slice or filled.
#pragma once
#include "engine/ui/Graphic.h"
#include "engine/ui/ImageMesh.h"

namespace df {

struct Sprite;

enum class ImageType : uint8_t { simple, sliced, filled };

class Image : public Graphic {
public:
    const Sprite* sprite = nullptr;  // none draws the colour alone
    ImageType type = ImageType::simple;
    FillMethod fillMethod = FillMethod::radial360;
    FillOrigin fillOrigin = FillOrigin::bottom;
    float fillAmount = 1;  // 0..1
    bool fillClockwise = true;

    // Sizes the rectangle to the sprite's own pixel size.
    void SetNativeSize();

    void Draw(UIDrawContext& context) override;

private:
    UIMesh mesh_;  // kept to spare an allocation a frame
};

}  // namespace df
