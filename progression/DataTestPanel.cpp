/*
 * Toggles a text field with Return and turns what was typed into diamonds. One key press shows the
 * panel and activates the field; the next hides it, parses the text and hands a valid count to
 * CoinsManager.
 */
#include "progression/DataTestPanel.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/platform/Log.h"
#include "engine/ui/InputField.h"
#include "progression/CoinsManager.h"

namespace df {

void DataTestPanel::Awake() {
    transform().SetLocalScale(0);
    show = false;
}

// The input field submits on either key, so the panel answers both; only in a developer run.
void DataTestPanel::Update() {
    if (!Application::developerMode) return;
    if (!Input::GetKeyDown(Key::Return) && !Input::GetKeyDown(Key::KeypadEnter)) return;
    if (show)
        Submit();
    else
        Open();
    show = !show;
}

void DataTestPanel::Open() {
    transform().SetLocalScale(1);
    if (InputField* field = inputField) field->ActivateInputField();
}

void DataTestPanel::Submit() {
    transform().SetLocalScale(0);
    // Without a field the text stays empty, which ParseDiamonds rejects, so nothing is added.
    InputField* field = inputField;
    const std::string text = field ? field->text() : std::string();
    Log(text);
    if (field) field->DeactivateInputField();
    if (const auto diamonds = ParseDiamonds(text); diamonds && CoinsManager::instance)
        CoinsManager::instance->AddTestDiamondPermanent(*diamonds);
    if (field) field->SetText("");
}

// Digits only ("^[0-9]+$"), and a value a 32-bit count can hold.
std::optional<int32_t> DataTestPanel::ParseDiamonds(std::string_view text) {
    // Checked first because from_chars alone would accept "-5" and read "12a" as 12.
    const bool digits = !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
    if (!digits) return std::nullopt;
    int32_t value = 0;
    // With digits assured, only overflow can fail: "2147483647" passes, "2147483648" does not.
    if (std::from_chars(text.data(), text.data() + text.size(), value).ec != std::errc()) {
        LogWarningf("test diamonds \"{}\" are more than a count can hold; nothing added", text);
        return std::nullopt;
    }
    return value;
}

}  // namespace df
