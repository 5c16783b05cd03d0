// Draws a point list as a ribbon that faces the camera, with widths and colours from start to end.
#pragma once
#include <vector>

#include "engine/math/Color.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace df {

class LineRenderer : public Renderer {
public:
    bool useWorldSpace = true;  // else the points are in the object's own space
    bool loop = false;          // joins the last point back to the first
    float startWidth = 0.1f, endWidth = 0.1f;  // world units
    float widthMultiplier = 1;
    Color startColor = Color::white(), endColor = Color::white();
    BlendMode blend = BlendMode::alpha;
    const Sprite* sprite = nullptr;  // stretched along the line; plain colour when null

    int positionCount() const { return int(positions_.size()); }
    void SetPositionCount(int count);
    void SetPosition(int index, Vec3 position);
    Vec3 GetPosition(int index) const;
    void SetPositions(const std::vector<Vec3>& positions);
    const std::vector<Vec3>& positions() const { return positions_; }

    void Render(const RenderView& view, RenderQueue& queue) override;

private:
    std::vector<Vec3> positions_;
    std::vector<Vec3> screen_;   // projected points, reused every frame
    std::vector<float> along_;   // 0..1 along the line's length
};

}  // namespace df
