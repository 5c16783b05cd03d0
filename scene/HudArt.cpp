/*
 * Makes the basic interface pieces the heads-up builders share: placed boxes, images and labels.
 * Images and labels let clicks through by default, so a caller making a button or a blocking panel
 * turns raycastTarget back on.
 */
#include "scene/HudArt.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "text/TextLoader.h"

namespace df {

GameObject* HudChild(std::string name, Transform& parent, Vec2 anchor, Vec2 offset, Vec2 size) {
    GameObject* object = CreateUIObject(std::move(name), &parent);
    RectTransform& rect = RectTransform::Of(*object);
    rect.SetAnchors(anchor, anchor);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(offset);
    return object;
}

Image* HudImage(GameObject& object, std::string_view uiSprite, Color tint) {
    auto* image = object.AddComponent<Image>();
    image->sprite = Resources::LoadSprite("Sprite/ui/" + std::string(uiSprite));
    const Sprite* sprite = image->sprite;
    // The sprite may be missing, so it is tested before its borders are read.
    if (sprite && (sprite->borderLeft > 0 || sprite->borderTop > 0)) image->type = ImageType::sliced;
    image->color = tint;
    image->raycastTarget = false;
    return image;
}

void FitFixedText(Text& text) {
    constexpr float kFloorShare = 0.55f;
    constexpr int kFloorSize = 14;
    text.resizeTextForBestFit = true;
    text.resizeTextMaxSize = text.fontSize;
    // The floor is 55 percent of the font size but at least 14, and never above the font size
    // itself: 36 gives 19, 20 gives 14, and 12 stays 12.
    text.resizeTextMinSize = std::min(text.fontSize, std::max(kFloorSize, int(float(text.fontSize) * kFloorShare)));
}

Text* HudLabel(std::string name, Transform& parent, int fontSize, TextAnchor alignment, Color color,
               std::string_view textKey) {
    GameObject* object = CreateUIObject(std::move(name), &parent);
    RectTransform::Of(*object).FillParent();
    auto* text = object->AddComponent<Text>();
    text->fontSize = fontSize;
    text->alignment = alignment;
    text->color = color;
    text->raycastTarget = false;
    // Without a key the text stays empty for the caller to fill. The font size must be set before
    // the fitting, which reads it.
    if (!textKey.empty()) {
        object->AddComponent<TextLoader>()->textKey = std::string(textKey);
        FitFixedText(*text);
    }
    return text;
}

}  // namespace df
