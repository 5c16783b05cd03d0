/*
 * Assembles interface controls from plain UI objects. Each builder places an object by offset and
 * size, gives it art, adds child parts and labels, and returns the component or object that the
 * caller wires up. Labels with a text key get a TextLoader, and those without one are left for
 * code to fill. Decorative children stop taking the pointer, so hits reach the control that owns
 * them.
 */
#include "scene/UIWidgets.h"

#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/HoverTip.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "scene/HudArt.h"
#include "text/TextLoader.h"

namespace df {
namespace {

// Controls wear the art of the heads-up display: framed navy plates, a gold tick, the wave clock's bar.
constexpr std::string_view kPanelArt = "Sprite/ui/panel";
constexpr std::string_view kButtonArt = "Sprite/ui/buttonPlain";
constexpr std::string_view kCheckArt = "Sprite/ui/iconCheck";
constexpr std::string_view kTrackArt = "Sprite/ui/waveBarTrack";
constexpr std::string_view kFillArt = "Sprite/ui/waveBar";
const Color kLabelColor = Color::Hex(0xe6edf9);
constexpr float kToggleBoxSize = 44;
constexpr float kToggleGap = 18;  // between the box and its label
constexpr float kFieldPadding = 20;
const Color kScrollbarTrack = Color::Hex(0x8da2d8, 0.25f);
const Color kScrollbarHandle = Color::Hex(0xb3c0dc);
const Color kTipTint = Color::Hex(0xdfe8ff);
constexpr float kTipPadding = 28;
constexpr int kTipFontSize = 26;

// Sets no anchors, so the offset counts from the parent's centre only while the object keeps the
// anchors CreateUIObject gave it.
GameObject* Place(std::string name, Transform& parent, UIPlace place) {
    GameObject* object = CreateUIObject(std::move(name), &parent);
    RectTransform& rect = RectTransform::Of(*object);
    rect.SetSizeDelta(place.size);
    rect.SetAnchoredPosition(place.offset);
    return object;
}

Image* AddImage(GameObject& object, Color color) {
    auto* image = object.AddComponent<Image>();
    image->color = color;
    return image;
}

// A sprite, nine-sliced when it has borders.
Image* AddArt(GameObject& object, std::string_view path, Color tint = Color::white()) {
    Image* image = AddImage(object, tint);
    image->sprite = Resources::LoadSprite(std::string(path));
    // A border on the left or top is what selects slicing. If the sprite did not load, the image
    // stays as a plain tinted one.
    if (image->sprite && (image->sprite->borderLeft > 0 || image->sprite->borderTop > 0)) image->type = ImageType::sliced;
    return image;
}

}  // namespace

GameObject* BuildPanel(std::string name, Transform& parent, UIPlace place, Color color) {
    GameObject* panel = Place(std::move(name), parent, place);
    // Only the alpha of color is used: an alpha of 0.5 shows the panel art half transparent in its
    // own hues.
    AddArt(*panel, kPanelArt, Color{1, 1, 1, color.a});
    return panel;
}

Text* BuildLabel(std::string name, Transform& parent, UIPlace place, std::string_view textKey, int fontSize) {
    GameObject* object = Place(std::move(name), parent, place);
    auto* text = object->AddComponent<Text>();
    text->fontSize = fontSize;
    text->alignment = TextAnchor::MiddleCenter;
    text->raycastTarget = false;
    // Without a key the text is also not fitted to its box; a caller that needs that does it
    // itself, as BuildTip does.
    if (!textKey.empty()) {
        object->AddComponent<TextLoader>()->textKey = std::string(textKey);
        FitFixedText(*text);
    }
    return text;
}

Button* BuildButton(std::string name, Transform& parent, UIPlace place, std::string_view textKey) {
    // The name is copied here, not moved, because the label's name is still to be made from it.
    GameObject* object = Place(name, parent, place);
    AddArt(*object, kButtonArt);
    BuildLabel(name + "Label", object->transform(), {{0, 0}, place.size}, textKey)->color = kLabelColor;
    return object->AddComponent<Button>();
}

// The box on the left, the label to its right.
Toggle* BuildToggle(std::string name, Transform& parent, UIPlace place, std::string_view textKey) {
    GameObject* object = Place(name, parent, place);
    // An invisible image over the whole row takes the pointer, so a click on the label or the gap
    // also reaches the toggle.
    AddImage(*object, Color::clear());
    // Puts the box flush with the left edge. In a row 300 wide, boxX is (44 - 300) / 2 = -128, so
    // the box spans -150 to -106.
    const float boxX = (kToggleBoxSize - place.size.x) / 2;
    GameObject* box = Place(name + "Box", object->transform(), {{boxX, 0}, {kToggleBoxSize, kToggleBoxSize}});
    AddArt(*box, kButtonArt);
    GameObject* check = Place(name + "Check", box->transform(), {{0, 2}, {kToggleBoxSize * 0.7f, kToggleBoxSize * 0.7f}});
    auto* toggle = object->AddComponent<Toggle>();
    toggle->graphic = AddArt(*check, kCheckArt);
    // The row's own image is clear, so the visible box is named as the target graphic, while the
    // tick is the graphic for the on state.
    toggle->targetGraphic = box->GetComponent<Image>();
    // The label takes what is left: 300 - 44 - 18 = 238, centred at 150 - 119 = 31. It spans -88
    // to 150, which is 18 units right of the box.
    const float labelWidth = place.size.x - kToggleBoxSize - kToggleGap;
    Text* label = BuildLabel(name + "Label", object->transform(),
                             {{place.size.x / 2 - labelWidth / 2, 0}, {labelWidth, place.size.y}}, textKey);
    label->alignment = TextAnchor::MiddleLeft;
    label->color = kLabelColor;
    return toggle;
}

Slider* BuildSlider(std::string name, Transform& parent, UIPlace place) {
    GameObject* object = Place(name, parent, place);
    AddArt(*object, kTrackArt);
    GameObject* fill = CreateUIObject(name + "Fill", &object->transform());
    AddArt(*fill, kFillArt)->raycastTarget = false;
    RectTransform& fillRect = RectTransform::Of(*fill);
    // Both anchors lie on the left edge and span the full height. With a zero size delta, the fill
    // starts with no width and gets its size from its anchors alone.
    fillRect.SetAnchors({0, 0}, {0, 1});
    fillRect.SetPivot({0, 0.5f});
    fillRect.SetSizeDelta({0, 0});
    auto* slider = object->AddComponent<Slider>();
    slider->fillRect = &fillRect;
    return slider;
}

Scrollbar* BuildScrollbar(std::string name, Transform& parent, UIPlace place) {
    GameObject* track = Place(name, parent, place);
    AddArt(*track, kTrackArt, kScrollbarTrack);
    GameObject* handle = CreateUIObject(name + "Handle", &track->transform());
    // The Scrollbar sits on the track, so the handle lets the pointer through to it.
    AddArt(*handle, kFillArt, kScrollbarHandle)->raycastTarget = false;
    auto* bar = track->AddComponent<Scrollbar>();
    bar->handleRect = &RectTransform::Of(*handle);
    return bar;
}

InputField* BuildInputField(std::string name, Transform& parent, UIPlace place) {
    GameObject* object = Place(name, parent, place);
    AddArt(*object, kButtonArt);
    auto* field = object->AddComponent<InputField>();
    // The padding is the total for both sides, 10 units each. The empty key keeps a TextLoader off
    // the text, which would otherwise write over what is typed.
    field->textComponent =
            BuildLabel(name + "Text", object->transform(), {{0, 0}, place.size - Vec2{kFieldPadding, 0}}, {});
    field->textComponent->color = kLabelColor;
    return field;
}

GameObject* BuildTip(const std::string& name, Transform& parent, UIPlace place, std::string_view textKey) {
    GameObject* tip = Place(name, parent, place);
    AddArt(*tip, kPanelArt, kTipTint)->raycastTarget = false;  // never in the way of the pointer
    // The padding covers both sides of each axis, so a 600 by 100 tip has a text box of 572 by 72.
    Text* label = BuildLabel(name + "Text", tip->transform(), {{0, 0}, place.size - Vec2{kTipPadding, kTipPadding}},
                             textKey, kTipFontSize);
    label->color = kLabelColor;
    // BuildLabel has already fitted a label with a key, so this covers the other case and each tip
    // is fitted once.
    if (textKey.empty()) FitFixedText(*label);
    // The tip is inactive from here on, so a search for its label must include inactive objects,
    // as the upgrade panel's does.
    tip->SetActive(false);
    return tip;
}

// The tip hangs under parent and not under element, so it can lie outside the element. Its name is
// taken from the element's name at the time of the call.
GameObject* BuildHoverTip(GameObject& element, Transform& parent, UIPlace place, std::string_view textKey) {
    GameObject* tip = BuildTip(element.name + "Tip", parent, place, textKey);
    element.AddComponent<HoverTip>()->tip = tip;
    return tip;
}

}  // namespace df
