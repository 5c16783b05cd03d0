// The game's one confirmation: a title, a line of text and two buttons over everything else.
// Each answer runs its action once and removes the panel; Escape cancels unless the question has
// to be answered. Only one is open at a time: asking again replaces the open one.
#pragma once
#include <functional>
#include <string_view>

#include "engine/core/Component.h"
#include "text/Question.h"

namespace df {

class Text;

class ConfirmPanel : public Component {
public:
    using Request = Question;

    static constexpr std::string_view kTemplate = "Prefab/UI/ConfirmPanel";

    // Spawned under the main canvas; none when the template is missing.
    static ConfirmPanel* Ask(Request request);
    // The panel on screen, or none.
    static ConfirmPanel* Open();

    // Set by the template.
    Text* titleText = nullptr;
    Text* messageText = nullptr;
    Text* confirmLabel = nullptr;
    Text* cancelLabel = nullptr;

    void Confirm();
    void Cancel();

private:
    // Gone at once, so nothing sees it open after its answer.
    void Remove();

    std::function<void()> onConfirm_, onCancel_;
};

}  // namespace df
