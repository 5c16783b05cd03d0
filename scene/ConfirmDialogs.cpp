/*
 * Builds both confirmation dialogs from one layout and registers each as a template, a function
 * that makes a new dialog when called. BuildDialog creates the dimmed full-screen root, the plate
 * with its texts and buttons, and a ModalPanel, and hands back pointers to the parts. Each
 * template then adds its own panel component to the root and wires the two buttons to it. The root
 * is what the template returns; the Dialog struct is just a short-lived set of pointers into it.
 */
#include "scene/ConfirmDialogs.h"

#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "flow/ConfirmPanel.h"
#include "flow/ModalPanel.h"
#include "progression/EmptyDataPanel.h"
#include "progression/OptionsManager.h"
#include "scene/UIWidgets.h"

namespace df {
namespace {

const Color kDimColor = Color::Hex(0x02050f, 0.6f);  // over the whole screen: clicks stop here
const Color kPanelColor = Color::Hex(0x0b1430, 0.96f);
const Color kTitleColor = Color::Hex(0xffd45a);
constexpr UIPlace kDialog{{0, 0}, {920, 400}};
constexpr UIPlace kTitle{{0, 135}, {840, 64}};
constexpr UIPlace kMessage{{0, 25}, {840, 150}};
// The button centres lie 380 apart and each button is 340 wide, which leaves a gap of 40 between
// them.
constexpr UIPlace kConfirmButton{{-190, -125}, {340, 72}};
constexpr UIPlace kCancelButton{{190, -125}, {340, 72}};
constexpr int kTitleFontSize = 40, kMessageFontSize = 30;

struct DialogKeys {  // empty: the panel fills the text itself
    std::string_view title, message, confirm, cancel;
};

struct Dialog {
    GameObject* root = nullptr;
    Text* title = nullptr;
    Text* message = nullptr;
    Button* confirm = nullptr;
    Button* cancel = nullptr;
};

// The ModalPanel is already on the root when this returns, so a caller can fetch it and set its
// close action. Empty keys leave the labels for the caller's panel to fill.
Dialog BuildDialog(std::string name, const DialogKeys& keys) {
    Dialog d;
    d.root = CreateUIObject(std::move(name));
    RectTransform::Of(*d.root).FillParent();
    auto* dim = d.root->AddComponent<Image>();
    dim->color = kDimColor;
    GameObject* plate = BuildPanel("dialog", d.root->transform(), kDialog, kPanelColor);
    d.title = BuildLabel("title", plate->transform(), kTitle, keys.title, kTitleFontSize);
    d.title->color = kTitleColor;
    d.title->bold = true;
    d.message = BuildLabel("message", plate->transform(), kMessage, keys.message, kMessageFontSize);
    d.confirm = BuildButton("confirmButton", plate->transform(), kConfirmButton, keys.confirm);
    d.cancel = BuildButton("cancelButton", plate->transform(), kCancelButton, keys.cancel);
    d.root->AddComponent<ModalPanel>();
    return d;
}

Text* LabelOf(Button* button) { return button->gameObject().GetComponentInChildren<Text>(true); }

}  // namespace

void RegisterConfirmPanelTemplate() {
    Resources::RegisterTemplate(std::string(ConfirmPanel::kTemplate), [] {
        const Dialog d = BuildDialog("ConfirmPanel", {});
        auto* panel = d.root->AddComponent<ConfirmPanel>();
        panel->titleText = d.title;
        panel->messageText = d.message;
        // BuildDialog got no text keys here, so the panel needs the button labels as well as the
        // title and message to write its own words.
        panel->confirmLabel = LabelOf(d.confirm);
        panel->cancelLabel = LabelOf(d.cancel);
        // The listener captures the panel pointer by value. Capturing the Dialog by reference
        // would dangle, because it is a local that ends with this function.
        d.confirm->onClick.AddListener([panel] { panel->Confirm(); });
        d.cancel->onClick.AddListener([panel] { panel->Cancel(); });
        return d.root;
    });
}

void RegisterEmptyDataPanelTemplate() {
    Resources::RegisterTemplate(std::string(OptionsManager::kEmptyDataPanelTemplate), [] {
        const Dialog d = BuildDialog("EmptyDataPanel", {"emptyData", "emptyDataConfirm", "confirm", "cancel"});
        auto* panel = d.root->AddComponent<EmptyDataPanel>();
        d.confirm->onClick.AddListener([panel] { panel->EmptyDataButtonClick(); });
        d.cancel->onClick.AddListener([panel] { panel->CancelDataButtonClick(); });
        // Closing through the ModalPanel takes the same path as the cancel button, so leaving the
        // dialog this way does not count as a confirmation.
        d.root->GetComponent<ModalPanel>()->close = [panel] { panel->CancelDataButtonClick(); };
        return d.root;
    });
}

}  // namespace df
