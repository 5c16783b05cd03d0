// Shared placing and art helpers of the heads-up builders.
#pragma once
#include <string>
#include <string_view>

#include "engine/math/Color.h"
#include "engine/math/Vec.h"
#include "engine/render/TextMesh.h"  // TextAnchor

namespace df {

class GameObject;
class Image;
class Text;
class Transform;

// An interface object whose pivot sits at offset from the anchor point on the parent's rectangle.
GameObject* HudChild(std::string name, Transform& parent, Vec2 anchor, Vec2 offset, Vec2 size);
// A sprite of "Sprite/ui/", sliced when the sprite has borders; it lets clicks through.
Image* HudImage(GameObject& object, std::string_view uiSprite, Color tint = Color::white());
// A fixed text in a fixed box: it shrinks, down to a floor, when a language needs more room.
void FitFixedText(Text& text);
// A label filling its parent; with a text key it follows the language and fits its box.
Text* HudLabel(std::string name, Transform& parent, int fontSize, TextAnchor alignment, Color color,
               std::string_view textKey = {});

}  // namespace df
