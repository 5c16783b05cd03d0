#include "scene/UIWidgets.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "text/TextLoader.h"

namespace df {
namespace {

const Color kControlColor = Color::Hex(0x1c2a4a);
const Color kFillColor = Color::Hex(0x4fd8ff);
const Color kCheckColor = Color::Hex(0xffc94a);
constexpr float kToggleBoxSize = 40;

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

}  // namespace

GameObject* BuildPanel(std::string name, Transform& parent, UIPlace place, Color color) {
    GameObject* panel = Place(std::move(name), parent, place);
    AddImage(*panel, color);
    return panel;
}

Text* BuildLabel(std::string name, Transform& parent, UIPlace place, std::string_view textKey, int fontSize) {
    GameObject* object = Place(std::move(name), parent, place);
    auto* text = object->AddComponent<Text>();
    text->fontSize = fontSize;
    text->alignment = TextAnchor::MiddleCenter;
    text->raycastTarget = false;
    if (!textKey.empty()) object->AddComponent<TextLoader>()->textKey = std::string(textKey);
    return text;
}

Button* BuildButton(std::string name, Transform& parent, UIPlace place, std::string_view textKey) {
    GameObject* object = Place(name, parent, place);
    AddImage(*object, kControlColor);
    BuildLabel(name + "Label", object->transform(), {{0, 0}, place.size}, textKey);
    return object->AddComponent<Button>();
}

// The box on the left, the label to its right.
Toggle* BuildToggle(std::string name, Transform& parent, UIPlace place, std::string_view textKey) {
    GameObject* object = Place(name, parent, place);
    AddImage(*object, Color::clear());
    const float boxX = (kToggleBoxSize - place.size.x) / 2;
    GameObject* box = Place(name + "Box", object->transform(), {{boxX, 0}, {kToggleBoxSize, kToggleBoxSize}});
    AddImage(*box, kControlColor);
    GameObject* check = Place(name + "Check", box->transform(), {{0, 0}, {kToggleBoxSize * 0.6f, kToggleBoxSize * 0.6f}});
    auto* toggle = object->AddComponent<Toggle>();
    toggle->graphic = AddImage(*check, kCheckColor);
    toggle->targetGraphic = box->GetComponent<Image>();
    const float labelWidth = place.size.x - kToggleBoxSize * 1.5f;
    BuildLabel(name + "Label", object->transform(), {{place.size.x / 2 - labelWidth / 2, 0}, {labelWidth, place.size.y}},
               textKey);
    return toggle;
}

Slider* BuildSlider(std::string name, Transform& parent, UIPlace place) {
    GameObject* object = Place(name, parent, place);
    AddImage(*object, kControlColor);
    GameObject* fill = CreateUIObject(name + "Fill", &object->transform());
    AddImage(*fill, kFillColor)->raycastTarget = false;
    RectTransform& fillRect = RectTransform::Of(*fill);
    fillRect.SetAnchors({0, 0}, {0, 1});
    fillRect.SetPivot({0, 0.5f});
    fillRect.SetSizeDelta({0, 0});
    auto* slider = object->AddComponent<Slider>();
    slider->fillRect = &fillRect;
    return slider;
}

InputField* BuildInputField(std::string name, Transform& parent, UIPlace place) {
    GameObject* object = Place(name, parent, place);
    AddImage(*object, kControlColor);
    auto* field = object->AddComponent<InputField>();
    field->textComponent = BuildLabel(name + "Text", object->transform(), {{0, 0}, place.size}, {});
    return field;
}

}  // namespace df
