/*
 * Shows a question built from a template and runs the callback for the answer. Ask replaces a
 * panel that is already open and fills in the new one; Confirm and Cancel both take their
 * callback, remove the panel and then run it.
 */
#include "flow/ConfirmPanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Text.h"
#include "flow/MainCanvas.h"
#include "flow/ModalPanel.h"
#include "text/LanguageManager.h"

namespace df {
namespace {

void SetText(Text* label, std::string text) {
    if (label) label->text = std::move(text);
}

}  // namespace

ConfirmPanel* ConfirmPanel::Ask(Request request) {
    // The replaced panel is removed without running its cancel callback.
    if (ConfirmPanel* open = Open()) open->Remove();
    Transform* canvas = MainCanvas::instance ? &MainCanvas::instance->transform() : nullptr;
    GameObject* object = Instantiate(Resources::LoadTemplate(kTemplate), canvas);
    ConfirmPanel* panel = object ? object->GetComponent<ConfirmPanel>() : nullptr;
    if (!panel) return nullptr;
    object->transform().SetAsLastSibling();
    // Set at once, so the panel shows its words on its first frame.
    SetText(panel->titleText, LanguageManager::GetText(request.titleKey));
    SetText(panel->messageText, std::move(request.text));
    SetText(panel->confirmLabel, LanguageManager::GetText(request.confirmKey));
    SetText(panel->cancelLabel, LanguageManager::GetText(request.cancelKey));
    panel->onConfirm_ = std::move(request.onConfirm);
    panel->onCancel_ = std::move(request.onCancel);
    // With escapeCancels off, close is left empty, so the modal has no cancel action to call.
    if (auto* modal = object->GetComponent<ModalPanel>())
        modal->close = request.escapeCancels ? std::function<void()>([panel] { panel->Cancel(); }) : nullptr;
    return panel;
}

ConfirmPanel* ConfirmPanel::Open() {
    Scene* scene = Scene::current();
    return scene ? scene->FindObjectOfType<ConfirmPanel>() : nullptr;
}

void ConfirmPanel::Confirm() {
    // Taken out first because Remove clears both callbacks; run last so that an action may call
    // Ask for a new panel.
    const auto action = std::move(onConfirm_);
    Remove();
    if (action) action();
}

void ConfirmPanel::Cancel() {
    const auto action = std::move(onCancel_);
    Remove();
    if (action) action();
}

void ConfirmPanel::Remove() {
    // Once cleared, a second answer to the same panel runs nothing.
    onConfirm_ = onCancel_ = nullptr;
    gameObject().SetActive(false);
    Destroy(&gameObject());
}

}  // namespace df
