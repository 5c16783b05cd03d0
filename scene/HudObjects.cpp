/*
 * Builds the buttons and panels of the heads-up display on an existing canvas and connects them to
 * MainCanvas. BuildHudObjects registers the row and icon templates, finds the parts that already
 * stand on the canvas, then builds the launch button, options button, report, game-over panel and
 * ending. Button clicks go to MainCanvas or to the panel that owns the button. Children created
 * later are drawn over earlier ones, so the order of the building steps also decides what covers
 * what.
 */
#include "scene/HudObjects.h"

#include <array>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "flow/EndingPanel.h"
#include "flow/GameOverPanel.h"
#include "flow/GameSpeedManager.h"
#include "flow/LaunchButton.h"
#include "flow/MainCanvas.h"
#include "flow/ModalPanel.h"
#include "flow/OptionPanel.h"
#include "flow/TimeManager.h"
#include "progression/CoinsManager.h"
#include "scene/HudArt.h"
#include "scene/Listeners.h"
#include "scene/ProgressionPanels.h"
#include "scene/UIWidgets.h"
#include "text/DialoguePanel.h"
#include "waves/SettlementPanel.h"
#include "waves/WaveDataSettlementContainer.h"
#include "weapons/WeaponDamageSettlementManager.h"

namespace df {
namespace {

// These keys serve both to register the templates and to load them, so the two uses cannot drift
// apart.
constexpr std::string_view kRowTemplate = "Prefab/UI/WaveDataSettleMentContainer";
constexpr std::string_view kIconTemplate = "Prefab/UI/SettleMentMonsterIcon";

constexpr Vec2 kCentre{0.5f, 0.5f};
constexpr Vec2 kBottomCentre{0.5f, 0};
constexpr Vec2 kBottomRight{1, 0};
constexpr Vec2 kTop{0.5f, 1};

constexpr Color kLabelColor = Color::Hex(0xffffff);
constexpr Color kCaptionColor = Color::Hex(0xb3c0dc);
constexpr Color kTitleColor = Color::Hex(0xffd45a);
constexpr Color kGoldColor = Color::Hex(0xffd45a);
constexpr Color kDiamondColor = Color::Hex(0x4fe3ff);
constexpr Color kLostColor = Color::Hex(0xff5a4f);
constexpr Color kLaunchBackText = Color::Hex(0x3a1f04);
constexpr Color kRowTint = Color::Hex(0x8da2d8, 0.35f);

// The options button in the bottom right corner. The tree's own heads-up button (UpgradePanel)
// is the only upgrade button: it hides during the opening.
constexpr Vec2 kRoundButtonSize{110, 110};
constexpr Vec2 kRoundIconSize{54, 54};
// Measured from the corner to the button's centre: with a 110 wide button, 80 leaves a margin of
// 25 on each side.
constexpr Vec2 kOptionsButtonOffset{-80, 80};

// The launch-back button, bottom centre: ship icon and caption on a gold plate.
constexpr Vec2 kLaunchButtonOffset{0, 190};  // clear of the hint bar under it
constexpr Vec2 kLaunchButtonSize{340, 100};
// Offsets from the plate's centre. The icon runs from -150 to -86 and the caption from -75 to 155,
// so they stay apart and inside the plate's 170 on either side.
constexpr Vec2 kLaunchIconOffset{-118, 0};
constexpr Vec2 kLaunchIconSize{64, 64};
constexpr Vec2 kLaunchCaptionOffset{40, 0};
constexpr Vec2 kLaunchCaptionSize{230, 80};
constexpr int kLaunchFontSize = 36;

// The report: title, column captions, a scrolling view of the rows with its bar, the totals row,
// the loss line and the close button at the bottom.
constexpr Vec2 kReportSize{1180, 960};
// After a return, on the left at 0.7: clear of the screen's middle, where the camera keeps the ship
// flying home, and of the mothership's hanging point and launch button.
constexpr float kReportAsideScale = 0.7f;
// At 0.7 the 1180 wide report is 826 wide, so centred here it runs from about -903 to -77 and
// stays left of the middle.
constexpr Vec2 kReportAsidePosition{-490, 0};  // clear of the tree's tab on the left edge
constexpr Vec2 kReportTitleOffset{0, -70};
constexpr Vec2 kReportTitleSize{1000, 80};
constexpr int kReportTitleFontSize = 52;
// From the report's top edge, unlike the offsets below, which count from its centre. The top is at
// 480, so the captions are centred at 330 and their 80 high strip ends at 290, just where the rows
// view begins. Changing the report's height moves the captions but not the view.
constexpr float kCaptionY = -150;
constexpr Vec2 kRowSize{1100, 80};
constexpr Vec2 kRowsOffset{-15, 30};
constexpr Vec2 kRowsSize{1110, 520};
// The view ends at -15 + 555 = 540 and the bar starts at 562 - 8 = 554, which leaves a gap of 14
// between them.
constexpr Vec2 kScrollbarOffset{562, 30};
constexpr Vec2 kScrollbarSize{16, 520};
// The lower parts stack without touching: the view ends at -230, the totals row takes -235 to
// -315, the loss line -321 to -369 and the close button -384 to -456. A change to one height or
// offset has to be checked against its neighbours.
constexpr Vec2 kTotalsOffset{-15, -275};
constexpr Vec2 kLossOffset{0, -345};
constexpr Vec2 kLossSize{1000, 48};
constexpr int kLossFontSize = 30;
constexpr Color kTotalsTint = Color::Hex(0xffd45a, 0.18f);
constexpr Vec2 kReportCloseButton{0, -420};
constexpr Vec2 kWideButtonSize{260, 72};
constexpr int kCaptionFontSize = 26, kRowFontSize = 34;

// Columns of a row, from the row's centre.
struct Column {
    // Names the column's cell object and is also the text key of its caption.
    const char* textKey;
    float x, width;
    Color color;
};
constexpr Column kWaveColumn{"wave", -480, 120, kLabelColor};
constexpr Column kMonstersColumn{"monsters", -190, 420, kCaptionColor};
constexpr Column kGoldFromMonsterColumn{"goldFromMonster", 140, 210, kGoldColor};
constexpr Column kGoldFromMineColumn{"goldFromMine", 330, 170, kGoldColor};
constexpr Column kDiamondFromMineColumn{"diamondFromMine", 480, 150, kDiamondColor};
// Drives the captions alone. BuildRow names its columns one by one, so a column added here gets a
// caption but no cell in the rows.
constexpr std::array kColumns{kWaveColumn, kMonstersColumn, kGoldFromMonsterColumn, kGoldFromMineColumn,
                              kDiamondFromMineColumn};
// Icons sit an icon's width apart, from the monsters column's left edge.
constexpr Vec2 kIconSize{WaveDataSettlementContainer::kIconStep, WaveDataSettlementContainer::kIconStep};
// Positions are those of centres, so half an icon is added to the column's left edge, which is at
// -190 - 210 = -400.
constexpr float kFirstIconX = kMonstersColumn.x - kMonstersColumn.width / 2 + kIconSize.x / 2;

// The game-over panel.
constexpr Vec2 kGameOverSize{760, 440};
constexpr Vec2 kGameOverTitleOffset{0, 90};
constexpr Vec2 kGameOverTitleSize{640, 110};
constexpr int kGameOverFontSize = 72;
constexpr Vec2 kResearchButtonOffset{-150, -110};
constexpr Vec2 kQuitButtonOffset{150, -110};

// Serves both captions and figures. With a text key the cell is a caption that follows the
// language, in normal weight; without one it is a bold figure, left empty for the row's container
// to fill.
Text* ColumnLabel(Transform& row, const Column& column, int fontSize, Color color, std::string_view textKey = {}) {
    GameObject* cell = HudChild(std::string(column.textKey) + "Cell", row, kCentre, {column.x, 0},
                                {column.width, kRowSize.y});
    Text* text = HudLabel("Text", cell->transform(), fontSize, TextAnchor::MiddleCenter, color, textKey);
    text->bold = textKey.empty();
    return text;
}

// Builds one report row, used for the waves and for the totals alike. The monsters column gets no
// text cell, since icons go there. The icon template must be registered by the time this runs, not
// merely by the time the row template is registered.
GameObject* BuildRow() {
    GameObject* row = CreateUIObject("WaveDataSettleMentContainer");
    RectTransform::Of(*row).SetSizeDelta(kRowSize);
    HudImage(*row, "panel", kRowTint);
    auto* container = row->AddComponent<WaveDataSettlementContainer>();
    Transform& at = row->transform();
    container->waveIndexText = ColumnLabel(at, kWaveColumn, kRowFontSize, kWaveColumn.color);
    container->goldFromMonsterCountText = ColumnLabel(at, kGoldFromMonsterColumn, kRowFontSize, kGoldColor);
    container->goldFromMindCountText = ColumnLabel(at, kGoldFromMineColumn, kRowFontSize, kGoldColor);
    container->diamondFromMineCountText = ColumnLabel(at, kDiamondFromMineColumn, kRowFontSize, kDiamondColor);
    GameObject* icon = Instantiate(Resources::LoadTemplate(kIconTemplate), &at);
    // Without an icon the row is still usable for its figures, and the container's icon fields
    // keep their own values.
    if (icon) {
        RectTransform::Of(*icon).SetAnchoredPosition({kFirstIconX, 0});
        // This icon is a pattern to copy from, so it stays hidden itself.
        icon->SetActive(false);
        container->monsterIconTemplate = icon->GetComponent<Image>();
        container->monsterIconsWidth = kMonstersColumn.width;
    }
    return row;
}

GameObject* BuildIcon() {
    GameObject* icon = CreateUIObject("MonsterIcon");
    RectTransform::Of(*icon).SetSizeDelta(kIconSize);
    auto* image = icon->AddComponent<Image>();
    image->raycastTarget = false;
    return icon;
}

// icon is a sprite path; the face of the round button sits two pixels above its centre.
Button* RoundButton(std::string name, Transform& canvas, Vec2 offset, std::string_view icon) {
    GameObject* object = HudChild(std::move(name), canvas, kBottomRight, offset, kRoundButtonSize);
    // HudImage turns clicks off, and a button needs its face to catch them.
    HudImage(*object, "buttonRound")->raycastTarget = true;
    auto* image = HudChild("Icon", object->transform(), kCentre, {0, 2}, kRoundIconSize)->AddComponent<Image>();
    image->sprite = Resources::LoadSprite(icon);
    image->raycastTarget = false;
    return object->AddComponent<Button>();
}

void BuildLaunchButton(Transform& canvas, MainCanvas& mainCanvas) {
    GameObject* object = HudChild("LunchButton", canvas, kBottomCentre, kLaunchButtonOffset, kLaunchButtonSize);
    HudImage(*object, "buttonWide")->raycastTarget = true;
    HudImage(*HudChild("Icon", object->transform(), kCentre, kLaunchIconOffset, kLaunchIconSize), "iconLaunchBack");
    GameObject* caption = HudChild("Caption", object->transform(), kCentre, kLaunchCaptionOffset, kLaunchCaptionSize);
    HudLabel("Text", caption->transform(), kLaunchFontSize, TextAnchor::MiddleCenter, kLaunchBackText, "launchBack")->bold =
            true;
    object->AddComponent<LaunchButton>();
    // The listener keeps a reference to the main canvas component. That component sits on the
    // canvas this button is a child of, so the button does not outlive it when the canvas goes.
    object->AddComponent<Button>()->onClick.AddListener([&mainCanvas] { mainCanvas.ShipLaunchButtonClick(); });
}

// Builds the report with its fixed parts and the two row copies that the panel works from. The
// title, the figures and the loss line have no text key here, so their texts are left to the
// panel.
SettlementPanel* BuildReport(Transform& canvas) {
    GameObject* object = HudChild("SettleMentPanel", canvas, kCentre, {}, kReportSize);
    // The panel's face catches clicks, so they do not reach what lies under it.
    HudImage(*object, "panel")->raycastTarget = true;
    auto* panel = object->AddComponent<SettlementPanel>();
    panel->asidePosition = kReportAsidePosition;
    panel->asideScale = kReportAsideScale;
    HearReport(*panel);
    // Closing through the modal panel and through the close button below runs the same method, so
    // both ways out behave alike.
    object->AddComponent<ModalPanel>()->close = [panel] { panel->CloseButton(); };
    Transform& at = object->transform();
    GameObject* title = HudChild("Title", at, kTop, kReportTitleOffset, kReportTitleSize);
    panel->titleText = HudLabel("Text", title->transform(), kReportTitleFontSize, TextAnchor::MiddleCenter, kTitleColor);
    panel->titleText->bold = true;

    GameObject* captions = HudChild("Captions", at, kTop, {0, kCaptionY}, kRowSize);
    for (const Column& column : kColumns)
        ColumnLabel(captions->transform(), column, kCaptionFontSize, kCaptionColor, column.textKey);

    GameObject* rows = HudChild("Rows", at, kCentre, kRowsOffset, kRowsSize);
    // Cuts off the rows that scroll out of the view. The content must therefore be a child of this
    // object, while the scrollbar hangs on the report itself and is not cut.
    rows->AddComponent<RectMask2D>();
    HudImage(*rows, "panel", Color::clear())->raycastTarget = true;  // a drag anywhere in the view scrolls it
    panel->rowsView = rows->AddComponent<ScrollRect>();
    GameObject* content = CreateUIObject("Content", &rows->transform());
    panel->rowsView->content = &RectTransform::Of(*content);
    panel->rowsView->SetScrollbar(*BuildScrollbar("Scrollbar", at, {kScrollbarOffset, kScrollbarSize}));
    // A hidden pattern for the wave rows. If the template gives no object, the panel's field keeps
    // its initial value.
    if (GameObject* row = Instantiate(Resources::LoadTemplate(kRowTemplate), &content->transform())) {
        row->SetActive(false);
        panel->waveDataSettlementContainerTemplate = row->GetComponent<WaveDataSettlementContainer>();
    }
    // A second copy of the same template, so the totals stand in the same columns as the waves. It
    // hangs on the report and not on the content, so it stays in place while the rows scroll.
    if (GameObject* totals = Instantiate(Resources::LoadTemplate(kRowTemplate), &at)) {
        totals->name = "TotalsRow";
        RectTransform::Of(*totals).SetAnchoredPosition(kTotalsOffset);
        if (auto* tint = totals->GetComponent<Image>()) tint->color = kTotalsTint;
        // The totals row and the loss line start hidden, and it is left to the panel to show them.
        totals->SetActive(false);
        panel->totalsRow = totals->GetComponent<WaveDataSettlementContainer>();
    }
    GameObject* loss = HudChild("LossLine", at, kCentre, kLossOffset, kLossSize);
    panel->lossText = HudLabel("Text", loss->transform(), kLossFontSize, TextAnchor::MiddleCenter, kLostColor);
    panel->lossText->gameObject().SetActive(false);
    BuildButton("closeButton", at, {kReportCloseButton, kWideButtonSize}, "close")
            ->onClick.AddListener([panel] { panel->CloseButton(); });
    return panel;
}

GameOverPanel* BuildGameOver(Transform& canvas) {
    GameObject* object = HudChild("GameOverPanel", canvas, kCentre, {}, kGameOverSize);
    HudImage(*object, "panel")->raycastTarget = true;
    auto* panel = object->AddComponent<GameOverPanel>();
    object->AddComponent<ModalPanel>();  // the way on is its research button
    Transform& at = object->transform();
    GameObject* title = HudChild("Title", at, kCentre, kGameOverTitleOffset, kGameOverTitleSize);
    HudLabel("Text", title->transform(), kGameOverFontSize, TextAnchor::MiddleCenter, kLostColor, "gameOver")->bold =
            true;
    // The two buttons are centred 300 apart and are 260 wide, which leaves 40 between them.
    BuildButton("researchButton", at, {kResearchButtonOffset, kWideButtonSize}, "research")
            ->onClick.AddListener([panel] { panel->ResearchButtonClick(); });
    BuildButton("quitButton", at, {kQuitButtonOffset, kWideButtonSize}, "quit")
            ->onClick.AddListener([panel] { panel->QuitButtonClick(); });
    return panel;
}

// The ending: the whole screen dimmed, a card with the title, five figures and the button home.
constexpr Color kEndingDim = Color::Hex(0x050a1c, 0.85f);
constexpr Vec2 kEndingCardSize{1000, 760};
constexpr Vec2 kEndingTitleOffset{0, 290};
constexpr Vec2 kEndingTitleSize{900, 90};
constexpr int kEndingTitleFontSize = 60;
constexpr Vec2 kEndingLeadOffset{0, 205};
constexpr Vec2 kEndingLeadSize{860, 60};
constexpr int kEndingLeadFontSize = 28;
// Row 0 is at 120 and row 4 at 120 - 4 * 70 = -160. That last row ends at -190, and the button's
// top edge is at -250, so a sixth figure would run into the button.
constexpr float kEndingFirstFigureY = 120, kEndingFigureStep = 70;
constexpr Vec2 kEndingCaptionSize{520, 60}, kEndingValueSize{280, 60};
// The caption runs from -410 to 110 and the value from 130 to 410, so the pair is centred on the
// card with 20 between them.
constexpr float kEndingCaptionX = -150, kEndingValueX = 270;
constexpr int kEndingFigureFontSize = 34;
constexpr Vec2 kEndingButton{0, -290};
constexpr Vec2 kEndingButtonSize{420, 80};

// Adds one line of the card, a caption on the left and its value on the right, and returns the
// value's text. The caption follows the language through its key; the value has none, so the panel
// has to write it.
Ref<Text> EndingFigure(Transform& card, int row, std::string_view captionKey) {
    const float y = kEndingFirstFigureY - kEndingFigureStep * float(row);
    GameObject* caption = HudChild(std::string(captionKey), card, kCentre, {kEndingCaptionX, y}, kEndingCaptionSize);
    HudLabel("Text", caption->transform(), kEndingFigureFontSize, TextAnchor::MiddleLeft, kCaptionColor, captionKey);
    GameObject* value = HudChild(std::string(captionKey) + "Value", card, kCentre, {kEndingValueX, y}, kEndingValueSize);
    Text* text = HudLabel("Text", value->transform(), kEndingFigureFontSize, TextAnchor::MiddleRight, kTitleColor);
    text->bold = true;
    return text;
}

EndingPanel* BuildEnding(Transform& canvas) {
    GameObject* object = CreateUIObject("EndingPanel", &canvas);
    RectTransform::Of(*object).FillParent();
    // The dimming image covers the whole parent and catches clicks, so nothing under the ending
    // can be pressed while it shows.
    HudImage(*object, "panel", kEndingDim)->raycastTarget = true;
    auto* panel = object->AddComponent<EndingPanel>();
    object->AddComponent<ModalPanel>();  // the way on is its button; Escape opens nothing over it
    GameObject* card = HudChild("Card", object->transform(), kCentre, {}, kEndingCardSize);
    HudImage(*card, "panel");
    Transform& at = card->transform();
    GameObject* title = HudChild("Title", at, kCentre, kEndingTitleOffset, kEndingTitleSize);
    HudLabel("Text", title->transform(), kEndingTitleFontSize, TextAnchor::MiddleCenter, kTitleColor, "endingTitle")
            ->bold = true;
    GameObject* lead = HudChild("Lead", at, kCentre, kEndingLeadOffset, kEndingLeadSize);
    HudLabel("Text", lead->transform(), kEndingLeadFontSize, TextAnchor::MiddleCenter, kLabelColor, "endingLead");
    // The row numbers set the order on the card from top to bottom, and each one must be used once
    // or two figures would overlap.
    panel->timePlayedText = EndingFigure(at, 0, "endingTimePlayed");
    panel->runsText = EndingFigure(at, 1, "endingRuns");
    panel->bestWaveText = EndingFigure(at, 2, "endingBestWave");
    panel->diamondsDeliveredText = EndingFigure(at, 3, "endingDiamondsDelivered");
    panel->relicsFoundText = EndingFigure(at, 4, "endingRelicsFound");
    BuildButton("endingBackButton", at, {kEndingButton, kEndingButtonSize}, "endingBack")
            ->onClick.AddListener([panel] { panel->BackButtonClick(); });
    return panel;
}

template <typename T>
GameObject* ObjectOf(Transform& canvas) {
    // The flag asks for inactive objects too, since parts of the display may be hidden while it is
    // built. The result is null when the canvas has no such component.
    T* found = canvas.gameObject().GetComponentInChildren<T>(true);
    return found ? &found->gameObject() : nullptr;
}

}  // namespace

// The order of these two lines does not matter, because the row's builder looks for the icon when
// it runs. Both must be registered before BuildReport, which makes two rows at once.
void RegisterSettlementTemplates() {
    Resources::RegisterTemplate(std::string(kIconTemplate), BuildIcon);
    Resources::RegisterTemplate(std::string(kRowTemplate), BuildRow);
}

// The wave panel, speed panel, wallet, damage panel, options panel and dialogue panel are searched
// for and not built here, so they must already be on the canvas. One that is missing leaves its
// field null or its step skipped.
MainCanvas* BuildHudObjects(Transform& canvas) {
    RegisterSettlementTemplates();
    // A named variable, so the scope lasts until the function returns and covers all the building
    // below.
    Scene::BuildScope scope(canvas.gameObject().scene());
    auto* mainCanvas = canvas.gameObject().AddComponent<MainCanvas>();
    mainCanvas->wavePanel = ObjectOf<TimeManager>(canvas);
    mainCanvas->gameSpeedPanel = ObjectOf<GameSpeedManager>(canvas);
    if (const auto* wallet = canvas.gameObject().GetComponentInChildren<CoinsManager>(true)) {
        // The counts keep running while hidden; the canvas shows them once the opening is over.
        mainCanvas->coinsManager = WalletDisplay(*wallet);
        if (mainCanvas->coinsManager) mainCanvas->coinsManager->SetActive(false);
    }
    mainCanvas->weaponDamageSliderManager = ObjectOf<WeaponDamageSettlementManager>(canvas);
    mainCanvas->optionPanel = canvas.gameObject().GetComponentInChildren<OptionPanel>(true);

    BuildLaunchButton(canvas, *mainCanvas);
    RoundButton("OptionsButton", canvas, kOptionsButtonOffset, "Sprite/ui/iconOptions")
            ->onClick.AddListener([mainCanvas] { mainCanvas->OptionsButtonClick(); });
    mainCanvas->settlementPanel = &BuildReport(canvas)->gameObject();
    mainCanvas->gameOverPanel = BuildGameOver(canvas);
    // The bubbles talk over the report and the game-over panel; the options panel covers everything.
    if (auto* dialogues = canvas.gameObject().GetComponentInChildren<DialoguePanel>(true))
        dialogues->transform().SetAsLastSibling();
    // Moved after the dialogue panel, so the options end up above the bubbles; swapping the two
    // moves would reverse that. The ending is created after both and so becomes the last child.
    if (mainCanvas->optionPanel) mainCanvas->optionPanel->transform().SetAsLastSibling();
    BuildEnding(canvas);  // over everything, the options too
    return mainCanvas;
}

}  // namespace df
