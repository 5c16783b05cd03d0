#include "scene/ProgressionPanels.h"

#include <array>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "flow/OptionPanel.h"
#include "progression/CoinsManager.h"
#include "progression/DataTestPanel.h"
#include "progression/EmptyDataPanel.h"
#include "progression/OptionsManager.h"
#include "scene/UIWidgets.h"

namespace df {
namespace {

const Color kPanelColor = Color::Hex(0x0b1430, 0.94f);

// Wallet, top left of the screen.
constexpr UIPlace kGoldText{{-760, 500}, {320, 48}};
constexpr UIPlace kDiamondText{{-760, 450}, {320, 48}};

// Options panel, in the middle; rows from the top.
constexpr UIPlace kOptionsPanel{{0, 0}, {720, 860}};
constexpr float kRowWidth = 560, kRowHeight = 56, kFirstRowY = 340, kRowStep = 66;
constexpr float kVolumeMin = 0, kVolumeMax = 1;
constexpr float kViewRangeMin = 0.75f, kViewRangeMax = 1.5f;
constexpr float kLanguageButtonWidth = 176;
constexpr UIPlace kCloseButton{{300, 390}, {80, 56}};

// The confirmation dialog.
constexpr UIPlace kEmptyDataDialog{{0, 0}, {640, 320}};
constexpr UIPlace kEmptyDataMessage{{0, 60}, {560, 120}};
constexpr UIPlace kConfirmButton{{-140, -90}, {220, 64}};
constexpr UIPlace kCancelButton{{140, -90}, {220, 64}};

// The debug input, top centre.
constexpr UIPlace kDataTestPanel{{0, 470}, {420, 70}};

constexpr std::array<const char*, 3> kLanguageKeys{"languageEnglish", "languageChinese", "languageChineseTraditional"};

UIPlace Row(int index, float width = kRowWidth, float x = 0) {
    return {{x, kFirstRowY - kRowStep * float(index)}, {width, kRowHeight}};
}

void BindToggle(Toggle* toggle, OptionsManager* options, void (OptionsManager::*click)(bool)) {
    toggle->onValueChanged.AddListener([options, click](bool on) { (options->*click)(on); });
}

Slider* BindSlider(Transform& panel, int row, std::string_view textKey, float low, float high, OptionsManager* options,
                   void (OptionsManager::*change)(float)) {
    const float half = kRowWidth / 2;
    BuildLabel(std::string(textKey) + "Label", panel, Row(row, half, -half / 2), textKey);
    Slider* slider = BuildSlider(std::string(textKey) + "Slider", panel, Row(row, half - 20, half / 2));
    slider->minValue = low;
    slider->maxValue = high;
    slider->onValueChanged.AddListener([options, change](float value) { (options->*change)(value); });
    return slider;
}

}  // namespace

CoinsManager* BuildWalletDisplay(Transform& canvas) {
    GameObject* wallet = CreateUIObject("CoinsManager", &canvas);
    RectTransform::Of(*wallet).FillParent();
    auto* coins = wallet->AddComponent<CoinsManager>();
    coins->goldCountText = BuildLabel("goldCountText", wallet->transform(), kGoldText, {}, 36);
    coins->diamondCountText = BuildLabel("diamondCountText", wallet->transform(), kDiamondText, {}, 36);
    return coins;
}

OptionsManager* BuildOptionsPanel(Transform& canvas) {
    GameObject* object = BuildPanel("OptionPanel", canvas, kOptionsPanel, kPanelColor);
    Transform& panel = object->transform();
    auto* options = object->AddComponent<OptionsManager>();
    auto* optionPanel = object->AddComponent<OptionPanel>();

    BuildLabel("title", panel, Row(0), "options", 40);
    options->bgmOnToggle = BuildToggle("bgmOnToggle", panel, Row(1), "music");
    options->damageValueTextOnToggle = BuildToggle("damageValueTextOnToggle", panel, Row(2), "damageNumbers");
    options->effectOnToggle = BuildToggle("effectOnToggle", panel, Row(3), "effects");
    options->camShakeOnToggle = BuildToggle("camShakeOnToggle", panel, Row(4), "cameraShake");
    BindToggle(options->bgmOnToggle, options, &OptionsManager::BGMToggleClick);
    BindToggle(options->damageValueTextOnToggle, options, &OptionsManager::DamageValueTextToggleClick);
    BindToggle(options->effectOnToggle, options, &OptionsManager::EffectToggleClick);
    BindToggle(options->camShakeOnToggle, options, &OptionsManager::CamShakeToggleClick);
    options->audioVolumeValueSlider =
            BindSlider(panel, 5, "volume", kVolumeMin, kVolumeMax, options, &OptionsManager::AudioValueSliderChange);
    options->viewRangeValueSlider = BindSlider(panel, 6, "viewRange", kViewRangeMin, kViewRangeMax, options,
                                               &OptionsManager::ViewRangeSliderChange);

    BuildLabel("languageLabel", panel, Row(7), "language");
    for (int32_t index = 0; index < int32_t(kLanguageKeys.size()); ++index) {
        const float x = (float(index) - 1) * (kLanguageButtonWidth + 16);
        Button* button = BuildButton(kLanguageKeys[size_t(index)], panel, Row(8, kLanguageButtonWidth, x),
                                     kLanguageKeys[size_t(index)]);
        button->onClick.AddListener([options, index] { options->LanguageButtonClick(index); });
        options->languageTexts.push_back(button->gameObject().GetComponentInChildren<Text>(true));
    }

    Button* emptyData = BuildButton("emptyDataButton", panel, Row(10, kRowWidth / 2 - 10, -kRowWidth / 4), "emptyData");
    emptyData->onClick.AddListener([options] { options->EmptyDataButtonClick(); });
    Button* quit = BuildButton("quitButton", panel, Row(10, kRowWidth / 2 - 10, kRowWidth / 4), "quit");
    quit->onClick.AddListener([options] { options->QuitButtonClick(); });
    Button* close = BuildButton("closeButton", panel, kCloseButton, "close");
    close->onClick.AddListener([optionPanel] { optionPanel->optionCloseButtonClick(); });
    return options;
}

DataTestPanel* BuildDataTestPanel(Transform& canvas) {
    GameObject* object = BuildPanel("DataTestPanel", canvas, kDataTestPanel, kPanelColor);
    auto* panel = object->AddComponent<DataTestPanel>();
    panel->inputField = BuildInputField("inputField", object->transform(), {{0, 0}, kDataTestPanel.size});
    return panel;
}

void RegisterEmptyDataPanelTemplate() {
    Resources::RegisterTemplate(std::string(OptionsManager::kEmptyDataPanelTemplate), [] {
        GameObject* root = CreateUIObject("EmptyDataPanel");
        RectTransform::Of(*root).FillParent();
        GameObject* dialog = BuildPanel("dialog", root->transform(), kEmptyDataDialog, kPanelColor);
        auto* panel = root->AddComponent<EmptyDataPanel>();
        BuildLabel("message", dialog->transform(), kEmptyDataMessage, "emptyDataConfirm");
        BuildButton("confirmButton", dialog->transform(), kConfirmButton, "confirm")
                ->onClick.AddListener([panel] { panel->EmptyDataButtonClick(); });
        BuildButton("cancelButton", dialog->transform(), kCancelButton, "cancel")
                ->onClick.AddListener([panel] { panel->CancelDataButtonClick(); });
        return root;
    });
}

}  // namespace df
