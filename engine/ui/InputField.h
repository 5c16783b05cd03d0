// A one-line text input: focused by a click, fed the text typed each frame, ended by Return.
#pragma once
#include <string>
#include <string_view>

#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace df {

class Text;

enum class ContentType : uint8_t { standard, integerNumber };

class InputField : public Selectable {
public:
    Ref<Text> textComponent;  // shows the text, markup off
    Ref<Graphic> placeholder; // enabled while the text is empty
    ContentType contentType = ContentType::standard;
    int characterLimit = 0;   // in characters; 0 is no limit
    UIEvent<const std::string&> onValueChanged;
    UIEvent<const std::string&> onSubmit;   // Return pressed; onEndEdit follows
    UIEvent<const std::string&> onEndEdit;  // focus lost, by Return or otherwise
    float caretBlinkRate = 0.85f;  // blinks per real second; 0 keeps it lit
    float caretWidth = 2;          // canvas units
    Color caretColor = Color::white();

    const std::string& text() const { return text_; }
    // Kept to the limit and the content type; tells the listeners when it changes.
    void SetText(std::string_view text);
    void SetTextWithoutNotify(std::string_view text);

    bool isFocused() const { return focused_; }
    void ActivateInputField();    // typed text comes here from the next frame
    void DeactivateInputField();  // ends the edit
    bool caretVisible() const;

    bool OnPointerDown(PointerEvent& event) override;
    void OnSelect() override;
    void OnDeselect() override;
    void OnUpdateSelected(const UIInput& input) override;
    void DrawOverlay(UIDrawContext& context) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    bool Accepts(char32_t c, const std::string& current) const;
    // Appends what the field takes of the typed text; false when it takes nothing.
    bool AppendAllowed(std::string& into, std::string_view typed) const;
    void ShowText();

    std::string text_;
    bool focused_ = false;
    float caretStart_ = 0;  // real time the blink cycle began
};

}  // namespace df
