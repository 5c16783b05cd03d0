// Small builders for interface controls in scene code: a label, a button, a toggle, a slider and
// a text input, each placed by its centre's offset from the parent's centre and its size.
#pragma once
#include <string>
#include <string_view>

#include "engine/math/Color.h"
#include "engine/math/Vec.h"

namespace df {

class Button;
class GameObject;
class InputField;
class Scrollbar;
class Slider;
class Text;
class Toggle;
class Transform;

struct UIPlace {
    Vec2 offset;  // of the centre, from the parent's centre, canvas units
    Vec2 size;
};

// A panel background; takes the pointer so clicks do not fall through.
GameObject* BuildPanel(std::string name, Transform& parent, UIPlace place, Color color);
// A label; with a text key it follows the language (TextLoader), else it shows text as given.
Text* BuildLabel(std::string name, Transform& parent, UIPlace place, std::string_view textKey, int fontSize = 28);
Button* BuildButton(std::string name, Transform& parent, UIPlace place, std::string_view textKey);
Toggle* BuildToggle(std::string name, Transform& parent, UIPlace place, std::string_view textKey);
Slider* BuildSlider(std::string name, Transform& parent, UIPlace place);
// A vertical scrollbar for a ScrollRect beside it.
Scrollbar* BuildScrollbar(std::string name, Transform& parent, UIPlace place);
InputField* BuildInputField(std::string name, Transform& parent, UIPlace place);
// A hidden tip panel under parent; with no text key its text is set by the caller.
GameObject* BuildTip(const std::string& name, Transform& parent, UIPlace place, std::string_view textKey);
// A tip of a text key under parent, hidden until the pointer is over element; place is in parent's space.
GameObject* BuildHoverTip(GameObject& element, Transform& parent, UIPlace place, std::string_view textKey);

}  // namespace df
