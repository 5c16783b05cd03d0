// A question put to the player: a title and a line in their language, two answers, and what each
// answer does. The confirmation panel (flow) asks it; lower layers raise it.
#pragma once
#include <functional>
#include <string>
#include <string_view>

namespace df {

struct Question {
    std::string_view titleKey;
    std::string text;  // already in the player's language
    std::string_view confirmKey;
    std::string_view cancelKey = "cancel";
    std::function<void()> onConfirm;
    std::function<void()> onCancel;
    bool escapeCancels = true;
};

}  // namespace df
