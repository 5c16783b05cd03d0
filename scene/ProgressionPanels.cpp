/*
 * Builds the wallet plate, the options panel, the run history and a debug input by placing widgets
 * at fixed sizes and hooking them to manager components. The usual pattern is to add the component
 * first, then create widgets whose listeners capture it by raw pointer, and to store the widgets
 * it needs in its fields. The history screen looks up the options panel's history button by path
 * under the same canvas and attaches its own listener, so the options must be built before it.
 */
#include "scene/ProgressionPanels.h"

#include <array>
#include <cmath>
#include <functional>
#include <string>

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/SliderValueText.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "flow/ModalPanel.h"
#include "flow/OptionPanel.h"
#include "flow/RunHistoryPanel.h"
#include "progression/CoinsManager.h"
#include "progression/DataTestPanel.h"
#include "progression/OptionsManager.h"
#include "scene/HudArt.h"
#include "scene/Listeners.h"
#include "scene/UIWidgets.h"

namespace df {
namespace {

const Color kPanelColor = Color::Hex(0x0b1430, 0.94f);

// Wallet, top left of the screen: one row right of the tree's roots, so neither the topmost root
// nor the round report's top edge covers it.
constexpr std::string_view kWalletDisplayName = "WalletDisplay";
constexpr Vec2 kTopLeft{0, 1};
// Measured right and down from the screen's corner, so BuildWalletDisplay negates y: the plate's
// centre lands at (474, -38) from a top-left anchor.
constexpr Vec2 kWalletCorner{244, 10};  // of the plate's top-left, from the screen's
constexpr Vec2 kWalletSize{460, 56};
constexpr Vec2 kWalletIconSize{40, 40};
constexpr float kWalletInset = 10, kWalletIconGap = 8, kWalletGoldWidth = 130;
constexpr int kWalletFontSize = 34;
const Color kWalletPlate = Color::Hex(0xffffff, 0.8f);
// The tip is wider than the plate; 70 to the right lines up their left edges at 244, and 100 down
// leaves 17 units between the two.
constexpr Vec2 kWalletTipOffset{70, -100};  // of its centre from the plate's
constexpr Vec2 kWalletTipSize{600, 110};
const Color kGoldColor = Color::Hex(0xffd45a);
const Color kDiamondColor = Color::Hex(0x4fe3ff);

// Options panel, in the middle; rows from the top.
constexpr UIPlace kOptionsPanel{{0, 0}, {720, 860}};
// Row 0 spans 304 to 356 and the close button's lower edge is at 362. Row 11, the last one used,
// is centred at -330, inside the panel's lower edge at -430.
constexpr float kRowWidth = 600, kRowHeight = 52, kFirstRowY = 330, kRowStep = 60;  // the title clear of the close button
constexpr float kLanguageButtonWidth = 176;
constexpr UIPlace kCloseButton{{275, 390}, {130, 56}};  // its word clear of its frame
// A slider row: its label, the slider, the value it is at; the row's tip opens above it.
constexpr float kSliderLabelWidth = 230, kSliderWidth = 270, kSliderValueWidth = 80;
constexpr Vec2 kSliderTipSize{520, 120};
constexpr float kSliderTipX = kOptionsPanel.size.x / 2 + 12 + kSliderTipSize.x / 2;  // beside the panel, hiding none of its rows

// The debug input, top centre.
constexpr UIPlace kDataTestPanel{{0, 470}, {420, 70}};

// The position in this list is the index passed to LanguageButtonClick and the order in which
// languageTexts is filled, so reordering the keys changes what each button selects.
constexpr std::array<const char*, 3> kLanguageKeys{"languageEnglish", "languageChinese", "languageChineseTraditional"};

// y counts up from the panel's centre, so higher indices sit lower: row 0 is at 330, row 2 at 210.
// Width and x let several buttons share a row.
UIPlace Row(int index, float width = kRowWidth, float x = 0) {
    return {{x, kFirstRowY - kRowStep * float(index)}, {width, kRowHeight}};
}

// The click method comes in as a member pointer, so one helper serves all four toggles. The
// listener keeps the raw options pointer, which must outlive the toggle; here the toggle sits
// under the object that carries the options.
void BindToggle(Toggle* toggle, OptionsManager* options, void (OptionsManager::*click)(bool)) {
    toggle->onValueChanged.AddListener([options, click](bool on) { (options->*click)(on); });
}

// label | slider | value, with a tip over the row explaining it.
Slider* BindSlider(Transform& panel, int row, std::string_view textKey, float low, float high,
                   std::function<std::string(float)> format, std::function<void(float)> change) {
    const UIPlace place = Row(row);
    // Offsets run from the row's centre. With left at -300 the label covers -300 to -70, the
    // slider -60 to 210 and the value 220 to 300, so 10 units separate neighbours.
    const float left = -kRowWidth / 2;
    GameObject* area = CreateUIObject(std::string(textKey) + "Row", &panel);
    RectTransform::Of(*area).SetSizeDelta(place.size);
    RectTransform::Of(*area).SetAnchoredPosition(place.offset);
    Transform& at = area->transform();
    BuildLabel(std::string(textKey) + "Label", at, {{left + kSliderLabelWidth / 2, 0}, {kSliderLabelWidth, kRowHeight}},
               textKey)
            ->alignment = TextAnchor::MiddleLeft;
    const float sliderX = left + kSliderLabelWidth + 10 + kSliderWidth / 2;
    Slider* slider = BuildSlider(std::string(textKey) + "Slider", at, {{sliderX, 0}, {kSliderWidth, kRowHeight - 20}});
    slider->minValue = low;
    slider->maxValue = high;
    // Built without a text key, because the SliderValueText added below is given the slider, this
    // label and the format function to produce the number.
    Text* value = BuildLabel(std::string(textKey) + "Value", at,
                             {{kRowWidth / 2 - kSliderValueWidth / 2, 0}, {kSliderValueWidth, kRowHeight}}, {});
    value->alignment = TextAnchor::MiddleRight;
    value->color = kGoldColor;
    slider->onValueChanged.AddListener(std::move(change));
    auto* shown = value->gameObject().AddComponent<SliderValueText>();
    shown->slider = slider;
    shown->label = value;
    shown->format = std::move(format);
    // The tip is a child of the panel and not of the row, so its place is in panel coordinates and
    // reuses the row's y; the row's area is what is hovered.
    BuildHoverTip(*area, panel, {{kSliderTipX, place.offset.y}, kSliderTipSize},
                  std::string(textKey) + "Tip");
    return slider;
}

// Rounds instead of cutting off, so 0.5699 shows as 57% and not 56%.
std::string Percent(float value) { return fmt::format("{}%", int(std::lround(value * 100))); }
std::string Times(float value) { return fmt::format("\u00d7{:.2f}", value); }

// One count of the wallet from left on the plate: the currency's icon, then the number in its colour.
Text* WalletCount(const std::string& currency, Transform& display, float left, float width, std::string_view icon,
                  Color color) {
    // left is measured from the plate's left edge, where the anchor lies. For gold it is 10, so
    // the icon is centred at 30 and the number runs from 58 to 188.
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
    HearWallet(*coins);
    const Vec2 centre{kWalletCorner.x + kWalletSize.x / 2, -(kWalletCorner.y + kWalletSize.y / 2)};
    GameObject* display = HudChild(std::string(kWalletDisplayName), wallet->transform(), kTopLeft, centre, kWalletSize);
    HudImage(*display, "panel", kWalletPlate);
    const float diamondLeft = kWalletInset + kWalletIconSize.x + kWalletIconGap + kWalletGoldWidth;
    // The diamond count takes what the gold one leaves: it starts at 188 and its number is 214
    // wide, from 236 to 450, which keeps the 10-unit inset at the right edge. Widening the gold
    // count narrows this one.
    const float diamondWidth = kWalletSize.x - diamondLeft - kWalletIconSize.x - kWalletIconGap - kWalletInset;
    coins->goldCountText =
        WalletCount("gold", display->transform(), kWalletInset, kWalletGoldWidth, "iconGold", kGoldColor);
    coins->diamondCountText =
        WalletCount("diamond", display->transform(), diamondLeft, diamondWidth, "iconDiamond", kDiamondColor);
    display->GetComponent<Image>()->raycastTarget = true;  // to be hovered
    // The plate is anchored at the top left but the tip is placed from the centre of its parent,
    // so half of a 1920 by 1080 canvas is taken off: the plate's (474, -38) gives a tip centre of
    // (-416, 402).
    BuildHoverTip(*display, wallet->transform(), {centre + kWalletTipOffset - Vec2{960, -540}, kWalletTipSize}, "walletTip");
    return coins;
}

GameObject* WalletDisplay(const CoinsManager& wallet) {
    Transform* display = wallet.transform().Find(kWalletDisplayName);
    return display ? &display->gameObject() : nullptr;
}

OptionsManager* BuildOptionsPanel(Transform& canvas) {
    // BuildRunHistoryPanel searches for this object name as part of a path, so renaming it here
    // alone would leave the history button without a listener.
    GameObject* object = BuildPanel("OptionPanel", canvas, kOptionsPanel, kPanelColor);
    Transform& panel = object->transform();
    auto* options = object->AddComponent<OptionsManager>();
    auto* optionPanel = object->AddComponent<OptionPanel>();
    // ModalPanel, the close button and emptyDataAsked all close the panel through
    // optionCloseButtonClick, so a change to how it closes belongs there.
    object->AddComponent<ModalPanel>()->close = [optionPanel] { optionPanel->optionCloseButtonClick(); };
    HearOptions(*options);
    options->emptyDataAsked.Subscribe(*optionPanel, [optionPanel] { optionPanel->optionCloseButtonClick(); });

    BuildLabel("title", panel, Row(0), "options", 40);
    options->bgmOnToggle = BuildToggle("bgmOnToggle", panel, Row(1), "music");
    options->musicVolumeSlider = BindSlider(panel, 2, "musicVolume", OptionsManager::kVolumeMin, OptionsManager::kVolumeMax, Percent,
                                            [options](float v) { options->MusicVolumeSliderChange(v); });
    options->damageValueTextOnToggle = BuildToggle("damageValueTextOnToggle", panel, Row(3), "damageNumbers");
    options->effectOnToggle = BuildToggle("effectOnToggle", panel, Row(4), "effects");
    options->camShakeOnToggle = BuildToggle("camShakeOnToggle", panel, Row(5), "cameraShake");
    BindToggle(options->bgmOnToggle, options, &OptionsManager::BGMToggleClick);
    BindToggle(options->damageValueTextOnToggle, options, &OptionsManager::DamageValueTextToggleClick);
    BindToggle(options->effectOnToggle, options, &OptionsManager::EffectToggleClick);
    BindToggle(options->camShakeOnToggle, options, &OptionsManager::CamShakeToggleClick);
    options->audioVolumeValueSlider = BindSlider(panel, 6, "volume", OptionsManager::kVolumeMin, OptionsManager::kVolumeMax, Percent,
                                                 [options](float v) { options->AudioValueSliderChange(v); });
    options->viewRangeValueSlider = BindSlider(panel, 7, "viewRange", OptionsManager::kViewRangeMin, OptionsManager::kViewRangeMax, Times,
                                               [options](float v) { options->ViewRangeSliderChange(v); });

    BuildLabel("languageLabel", panel, Row(8), "language");
    for (int32_t index = 0; index < int32_t(kLanguageKeys.size()); ++index) {
        // Centres the three buttons at -192, 0 and 192, leaving 16 units between them.
        const float x = (float(index) - 1) * (kLanguageButtonWidth + 16);
        Button* button = BuildButton(kLanguageKeys[size_t(index)], panel, Row(9, kLanguageButtonWidth, x),
                                     kLanguageKeys[size_t(index)]);
        button->onClick.AddListener([options, index] { options->LanguageButtonClick(index); });
        options->languageTexts.push_back(button->gameObject().GetComponentInChildren<Text>(true));
    }

    BuildButton(std::string(kRunHistoryButtonName), panel, Row(10, kRowWidth / 2 - 10), "runHistory");
    Button* emptyData = BuildButton("emptyDataButton", panel, Row(11, kRowWidth / 2 - 10, -kRowWidth / 4), "emptyData");
    emptyData->onClick.AddListener([options] { options->EmptyDataButtonClick(); });
    Button* quit = BuildButton("quitButton", panel, Row(11, kRowWidth / 2 - 10, kRowWidth / 4), "quit");
    quit->onClick.AddListener([options] { options->QuitButtonClick(); });
    Button* close = BuildButton("closeButton", panel, kCloseButton, "close");
    close->onClick.AddListener([optionPanel] { optionPanel->optionCloseButtonClick(); });
    return options;
}

// The run history: title, captions, the scrolling rows with their bar, the totals, the chart.
namespace history {
constexpr UIPlace kPanel{{0, 0}, {1300, 900}};
constexpr UIPlace kTitle{{0, 390}, {900, 70}};
// Only the offset and the width are used, as Row gives the captions the height kRowHeight. Sharing
// x and width with kRows keeps the captions above their columns.
constexpr UIPlace kCaptions{{-15, 320}, {1160, 48}};
constexpr UIPlace kRows{{-15, 95}, {1160, 400}};
constexpr UIPlace kScrollbar{{590, 95}, {16, 400}};
constexpr UIPlace kTotals{{0, -150}, {1200, 48}};
constexpr UIPlace kChart{{0, -290}, {1160, 140}};
constexpr UIPlace kChartCaption{{0, -200}, {1160, 36}};
constexpr UIPlace kClose{{565, 390}, {130, 56}};
// Hides the options panel's kRowHeight of 52 inside this namespace. BuildRunHistoryPanel sees
// both, so an unqualified kRowHeight there would be ambiguous.
constexpr float kRowHeight = 42;
constexpr int kFontSize = 26;
// Cells of a row: centre x from the row's centre, width.
constexpr std::array<std::pair<float, float>, 7> kCells{{{-520, 100}, {-390, 120}, {-210, 220},
                                                         {10, 200}, {200, 160}, {350, 120}, {490, 160}}};
// Runs parallel to kCells: Row walks kCells and uses the same index here, so a new column needs an
// entry at the same place in both.
constexpr std::array<const char*, 7> kCaptionKeys{"historyRun", "wave", "historyEnding", "historyGold",
                                                  "historyDiamonds", "historyRelics", "historyTime"};
const Color kRowTint = Color::Hex(0x8da2d8, 0.2f);
const Color kChartTint = Color::Hex(0x8da2d8, 0.12f);
const Color kReturnedBar = Color::Hex(0x4fe3ff);
const Color kLostBar = Color::Hex(0xff5a4f);
const Color kCaptionColor = Color::Hex(0xb3c0dc);
const Color kDim = Color::Hex(0x02050f, 0.6f);

// Makes both the caption line and the rows of runs, so their cells share the same positions.
// Captions show their text key and have no plate; run cells start without text. The row's own
// position is left to the caller.
GameObject* Row(Transform* parent, const std::string& name, bool captions) {
    GameObject* row = CreateUIObject(name, parent);
    RectTransform::Of(*row).SetSizeDelta({kCaptions.size.x, kRowHeight});
    if (!captions) HudImage(*row, "panel", kRowTint);
    for (size_t c = 0; c < kCells.size(); ++c) {
        const auto [x, width] = kCells[c];
        Text* text = BuildLabel(std::string(kCaptionKeys[c]) + (captions ? "Caption" : "Cell"), row->transform(),
                                {{x, 0}, {width, kRowHeight}}, captions ? kCaptionKeys[c] : std::string_view{},
                                kFontSize);
        text->color = captions ? kCaptionColor : Color::white();
        if (!captions) FitFixedText(*text);
    }
    return row;
}
}  // namespace history

RunHistoryPanel* BuildRunHistoryPanel(Transform& canvas) {
    using namespace history;
    // The row is built without a parent and registered under the path that RunHistoryPanel names.
    // The argument types pick history's Row over the options panel's function of the same name.
    Resources::RegisterTemplate(std::string(RunHistoryPanel::kRowTemplate), [] { return Row(nullptr, "RunRow", false); });
    Resources::RegisterTemplate(std::string(RunHistoryPanel::kBarTemplate), [] {
        GameObject* bar = CreateUIObject("Bar");
        bar->AddComponent<Image>()->raycastTarget = false;
        return bar;
    });
    // Over the whole screen, so nothing behind the plate takes a click; Escape closes it.
    GameObject* object = CreateUIObject("RunHistoryPanel", &canvas);
    RectTransform::Of(*object).FillParent();
    object->AddComponent<Image>()->color = kDim;
    auto* panel = object->AddComponent<RunHistoryPanel>();
    object->AddComponent<ModalPanel>()->close = [panel] { panel->Hide(); };
    GameObject* plate = BuildPanel("Plate", object->transform(), kPanel, Color::white());
    plate->GetComponent<Image>()->raycastTarget = true;
    Transform& at = plate->transform();
    BuildLabel("title", at, kTitle, "runHistory", 40);
    GameObject* captions = Row(&at, "Captions", true);
    RectTransform::Of(*captions).SetAnchoredPosition(kCaptions.offset);

    GameObject* rows = CreateUIObject("Rows", &at);
    RectTransform::Of(*rows).SetSizeDelta(kRows.size);
    RectTransform::Of(*rows).SetAnchoredPosition(kRows.offset);
    rows->AddComponent<RectMask2D>();
    // Fully transparent, yet it takes raycasts, so the pointer also meets the scroll area where no
    // row lies.
    HudImage(*rows, "panel", Color::clear())->raycastTarget = true;
    auto* view = rows->AddComponent<ScrollRect>();
    GameObject* content = CreateUIObject("Content", &rows->transform());
    view->content = &RectTransform::Of(*content);
    // A child of the plate and not of Rows, whose mask ends at x 565 and would cut off a bar lying
    // from 582 to 598.
    view->SetScrollbar(*BuildScrollbar("Scrollbar", at, kScrollbar));
    panel->rowsContent = &RectTransform::Of(*content);

    Text* totals = BuildLabel("totals", at, kTotals, {}, kFontSize);
    totals->color = kGoldColor;
    FitFixedText(*totals);
    panel->totalsText = totals;
    BuildLabel("chartCaption", at, kChartCaption, "historyChart", 22)->color = kCaptionColor;
    GameObject* chart = CreateUIObject("Chart", &at);
    RectTransform::Of(*chart).SetSizeDelta(kChart.size);
    RectTransform::Of(*chart).SetAnchoredPosition(kChart.offset);
    HudImage(*chart, "panel", kChartTint);
    panel->chartArea = &RectTransform::Of(*chart);
    panel->returnedBarColor = kReturnedBar;
    panel->lostBarColor = kLostBar;
    BuildButton("closeButton", at, kClose, "close")->onClick.AddListener([panel] { panel->Hide(); });

    // It takes the options' place while it is open.
    if (Transform* opener = canvas.Find("OptionPanel/" + std::string(kRunHistoryButtonName)))
        if (auto* button = opener->gameObject().GetComponent<Button>()) {
            // Looked up once, at build time, and may be null. On a click the options close first
            // and the history shows after. If the button is not found the panel is still returned,
            // but nothing here opens it.
            OptionPanel* options = canvas.gameObject().GetComponentInChildren<OptionPanel>(true);
            button->onClick.AddListener([panel, options] {
                if (options) options->optionCloseButtonClick();
                panel->Show();
            });
        }
    return panel;
}

DataTestPanel* BuildDataTestPanel(Transform& canvas) {
    GameObject* object = BuildPanel("DataTestPanel", canvas, kDataTestPanel, kPanelColor);
    auto* panel = object->AddComponent<DataTestPanel>();
    // Centred on the plate at the plate's full size, so the field covers it exactly.
    panel->inputField = BuildInputField("inputField", object->transform(), {{0, 0}, kDataTestPanel.size});
    return panel;
}

}  // namespace df
