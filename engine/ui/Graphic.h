// Something an interface element draws: the base of Image and Text.
#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Mat4.h"
#include "engine/render/DrawList.h"

namespace df {

class RectTransform;

// Where one element's geometry goes: local canvas units in, draw-list pixels out.
struct UIDrawContext {
    DrawList& list;
    const Mat4& matrix;    // local canvas units -> screen pixels, origin bottom-left
    float alpha;           // of the enclosing canvas groups
    const RectF* clip;     // in draw-list pixels (origin top-left), or null
    float screenHeight;

    Vec2 ToDrawList(Vec2 local) const;
    // Screen pixels per local unit along each axis, for texel scales.
    Vec2 PixelsPerUnit() const;
    // Corners in order: top-left, top-right, bottom-right, bottom-left, in local units.
    void Quad(TextureId texture, const Vec2 (&corners)[4], const RectF& uv, Color color, float texelScale = 1);
    // Vertices in local units (x, y) with their uv and colour.
    void Mesh(TextureId texture, std::vector<DrawVertex>& vertices, const std::vector<uint32_t>& indices,
              float texelScale = 1);
};

class Graphic : public Component {
public:
    Color color = Color::white();
    bool raycastTarget = true;  // takes the pointer; an invisible one still blocks what is behind
    // Fades and tints a control lays on top of color (hover, press, a toggle's check).
    Color tint = Color::white();

    RectTransform& rectTransform() const;  // added with the graphic when the object had none
    void Awake() override;

    virtual void Draw(UIDrawContext& context) = 0;

protected:
    // The colour as drawn: color, tint and the enclosing groups' alpha.
    Color DrawnColor(Color base, const UIDrawContext& context) const;
};

}  // namespace df
