/*
 * Keeps the text of an input field and passes each change through one filter, whether it is typed
 * or set by a script. Focus follows the EventSystem's selection: activating and deactivating only
 * change what is selected, and OnSelect and OnDeselect set the focused state. While focused, each
 * update appends typed text, applies backspace, tells listeners, and last handles submit.
 */
#include "engine/ui/InputField.h"

#include <cmath>

#include "engine/time/Time.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Utf8Write.h"

namespace df {

bool InputField::Accepts(char32_t c, const std::string& current) const {
    // Refuses control characters, line breaks and tabs among them, which keeps the text to one
    // line.
    if (c < 0x20 || c == 0x7F) return false;
    if (characterLimit > 0 && CountCodepoints(current) >= size_t(characterLimit)) return false;
    if (contentType == ContentType::integerNumber)
        return (c >= U'0' && c <= U'9') || (c == U'-' && current.empty());
    return true;
}

bool InputField::AppendAllowed(std::string& into, std::string_view typed) const {
    bool changed = false;
    for (size_t i = 0; i < typed.size();) {
        const size_t from = i;
        // NextCodepoint moves i past one character, so the bytes from "from" to i are that
        // character whole. A refused one is skipped and the rest still tried, with the limit
        // measured against the text grown so far.
        if (Accepts(NextCodepoint(typed, i), into)) {
            into.append(typed.substr(from, i - from));
            changed = true;
        }
    }
    return changed;
}

void InputField::SetText(std::string_view text) {
    const std::string before = text_;
    SetTextWithoutNotify(text);
    // Compares the filtered result, so setting letters on an empty integer field notifies nobody.
    if (text_ != before) onValueChanged.Invoke(text_);
}

void InputField::SetTextWithoutNotify(std::string_view text) {
    text_.clear();
    AppendAllowed(text_, text);
    ShowText();
}

void InputField::ShowText() {
    if (Text* label = textComponent) {
        // Markup is turned off so that typed tags show as plain characters.
        label->supportRichText = false;
        label->text = text_;
    }
    if (Graphic* hint = placeholder) hint->SetEnabled(text_.empty());
}

void InputField::ActivateInputField() {
    if (IsInteractable()) EventSystem::SetSelected(this);
}

void InputField::DeactivateInputField() {
    if (EventSystem::selected() == this) EventSystem::SetSelected(nullptr);
}

void InputField::OnSelect() {
    focused_ = true;
    caretStart_ = Time::unscaledTime();
}

void InputField::OnDeselect() {
    // Ends an edit once: onEndEdit fires only when the field had focus.
    if (!focused_) return;
    focused_ = false;
    onEndEdit.Invoke(text_);
}

bool InputField::OnPointerDown(PointerEvent& event) {
    Selectable::OnPointerDown(event);
    ActivateInputField();
    return true;
}

void InputField::OnUpdateSelected(const UIInput& input) {
    if (!focused_ || !IsInteractable()) return;
    bool changed = AppendAllowed(text_, input.typed);
    if (input.backspace && !text_.empty()) {
        PopCodepoint(text_);
        changed = true;
    }
    if (changed) {
        // Restarting the blink keeps the caret lit just after a change.
        caretStart_ = Time::unscaledTime();
        ShowText();
        onValueChanged.Invoke(text_);
    }
    // Comes after the change is announced, so onSubmit gets this frame's typing too; deselecting
    // then brings onEndEdit.
    if (input.submit) {
        onSubmit.Invoke(text_);
        DeactivateInputField();
    }
}

bool InputField::caretVisible() const {
    if (!focused_) return false;
    if (caretBlinkRate <= 0) return true;
    const float period = 1.0f / caretBlinkRate;
    // Lit for the first half of each period: at 0.85 blinks a second the period is about 1.18 s
    // and the caret shows for 0.59 s.
    return std::fmod(Time::unscaledTime() - caretStart_, period) < period * 0.5f;
}

void InputField::DrawOverlay(UIDrawContext& context) {
    Text* label = textComponent;
    if (!caretVisible() || !label || !label->isActiveAndEnabled() || !label->rectTransform().laidOut()) return;
    Vec2 foot;
    float height = 0;
    label->GetEndCaret(foot, height);
    // The caret's place comes from the label, so it is drawn with the label's matrix and not the
    // field's.
    UIDrawContext inLabel{context.list, label->rectTransform().displayMatrix(), context.alpha, context.clip,
                          context.screenHeight};
    const Vec2 corners[4] = {{foot.x, foot.y + height}, {foot.x + caretWidth, foot.y + height},
                             {foot.x + caretWidth, foot.y}, {foot.x, foot.y}};
    Color c = caretColor;
    c.a *= context.alpha;
    inLabel.Quad(0, corners, {0, 0, 1, 1}, c);
}

void InputField::OnEnable() {
    Selectable::OnEnable();
    ShowText();
}

void InputField::OnDisable() {
    // Gives up the selection first, so a field disabled in mid-edit still ends that edit.
    DeactivateInputField();
    Selectable::OnDisable();
}

}  // namespace df
