#include "scene/ProgressionPanels.h"

#include <array>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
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
#include "scene/HudArt.h"
#include "scene/UIWidgets.h"

namespace df {
namespace {

const Color kPanelColor = Color::Hex(0x0b1430, 0.94f);

// Wallet, top left of the screen: one row right of the tree's roots, so neither the topmost root
// nor the round report's top edge covers it.
constexpr std::string_view kWalletDisplayName = "WalletDisplay";
constexpr Vec2 kTopLeft{0, 1};
constexpr Vec2 kWalletCorner{244, 10};  // of the plate's top-left, from the screen's
constexpr Vec2 kWalletSize{460, 56};
constexpr Vec2 kWalletIconSize{40, 40};
constexpr float kWalletInset = 10, kWalletIconGap = 8, kWalletGoldWidth = 130;
constexpr int kWalletFontSize = 34;
const Color kWalletPlate = Color::Hex(0xffffff, 0.8f);
const Color kGoldColor = Color::Hex(0xffd45a);
const Color kDiamondColor = Color::Hex(0x4fe3ff);

// Options panel, in the middle; rows from the top.
constexpr UIPlace kOptionsPanel{{0, 0}, {720, 860}};
constexpr float kRowWidth = 560, kRowHeight = 56, kFirstRowY = 306, kRowStep = 66;  // the title clear of the close button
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

// One count of the wallet from left on the plate: the currency's icon, then the number in its colour.
Text* WalletCount(const std::string& currency, Transform& display, float left, float width, std::string_view icon,
                  Color color) {
    const Vec2 iconCentre{left + kWalletIconSize.x / 2, 0};
    HudImage(*HudChild(currency + "Icon", display, {0, 0.5f}, iconCentre, kWalletIconSize), icon);
    const float textLeft = left + kWalletIconSize.x + kWalletIconGap;
    GameObject* area = HudChild(currency + "Count", display, {0, 0.5f}, {textLeft + width / 2, 0},
                                {width, kWalletSize.y});
    Text* text = HudLabel(currency + "CountText", area->transform(), kWalletFontSize, TextAnchor::MiddleLeft, color);
    text->bold = true;
    return text;
}

}  // namespace

CoinsManager* BuildWalletDisplay(Transform& canvas) {
    GameObject* wallet = CreateUIObject("CoinsManager", &canvas);
    RectTransform::Of(*wallet).FillParent();
    auto* coins = wallet->AddComponent<CoinsManager>();
    const Vec2 centre{kWalletCorner.x + kWalletSize.x / 2, -(kWalletCorner.y + kWalletSize.y / 2)};
    GameObject* display = HudChild(std::string(kWalletDisplayName), wallet->transform(), kTopLeft, centre, kWalletSize);
    HudImage(*display, "panel", kWalletPlate);
    const float diamondLeft = kWalletInset + kWalletIconSize.x + kWalletIconGap + kWalletGoldWidth;
    const float diamondWidth = kWalletSize.x - diamondLeft - kWalletIconSize.x - kWalletIconGap - kWalletInset;
    coins->goldCountText =
        WalletCount("gold", display->transform(), kWalletInset, kWalletGoldWidth, "iconGold", kGoldColor);
    coins->diamondCountText =
        WalletCount("diamond", display->transform(), diamondLeft, diamondWidth, "iconDiamond", kDiamondColor);
    return coins;
}

GameObject* WalletDisplay(const CoinsManager& wallet) {
    Transform* display = wallet.transform().Find(kWalletDisplayName);
    return display ? &display->gameObject() : nullptr;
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
            BindSlider(panel, 5, "volume", OptionsManager::kVolumeMin, OptionsManager::kVolumeMax, options, &OptionsManager::AudioValueSliderChange);
    options->viewRangeValueSlider = BindSlider(panel, 6, "viewRange", OptionsManager::kViewRangeMin, OptionsManager::kViewRangeMax, options,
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
