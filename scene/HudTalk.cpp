// The dialogue bubbles, the hint panel and the opening banner of the heads-up display.
#include <array>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "flow/BubbleAside.h"
#include "scene/HudArt.h"
#include "scene/HudWidgets.h"
#include "scene/Listeners.h"
#include "text/DialoguePanel.h"
#include "text/TipDetailContent.h"
#include "text/TipPanel.h"
#include "text/TutorialManagerPanel.h"

namespace df {
namespace {

constexpr Vec2 kBottomCentre{0.5f, 0};
constexpr Vec2 kTopCentre{0.5f, 1};
constexpr Color kLineColor = Color::Hex(0xffffff);
constexpr Color kAssistantColor = Color::Hex(0x4fe3ff);
constexpr Color kCommanderColor = Color::Hex(0xffd45a);

// Bubbles low on the screen, the assistant's on the left and the commander's on the right, each
// popping out of its portrait.
constexpr float kBubbleRowY = 250;
constexpr float kContainerEdgeX = 852;  // of the portrait's centre, from the screen's centre
constexpr Vec2 kContainerSize{880, 200};
constexpr float kPortraitInset = 95;
constexpr Vec2 kPortraitSize{170, 170};
constexpr Vec2 kBubbleSize{690, 190};
// While the upgrade tree is open the assistant stands right of its branch column and price tags
// (which end about 540 units from the screen's left edge).
constexpr float kAssistantAsideShift = 540;
// While the launch-back button is up (its top 240 units from the bottom) both bubbles stand above it.
constexpr float kLaunchLift = 110;
constexpr float kTailSide = 48, kFarSide = 30;  // text insets; the tail's corner is the wider one
constexpr float kNameTop = 12, kNameHeight = 34, kLineTop = 48, kLineBottom = 18;
constexpr int kNameFontSize = 24, kLineFontSize = 28;
// The "next line" chevron bobbing in the bubble's lower corner, on real time like the bubbles.
constexpr Vec2 kNextSize{28, 20};
constexpr float kNextInset = 14, kNextY = 22, kNextBob = 6, kNextBobSeconds = 0.45f;

// A hint, below the wave clock.
constexpr Vec2 kTipOffset{0, -196};
constexpr Vec2 kTipSize{800, 86};
constexpr Vec2 kIconSize{52, 52};
constexpr float kIconInset = 46, kTextInset = 84, kTextEnd = 26;
constexpr int kTipFontSize = 28;

// The banner, anchored to the bottom edge and parked below it until it slides in.
constexpr Vec2 kBannerSize{1320, 84};
constexpr int kBannerFontSize = 28;

struct TipLook {
    const char* name;
    Ref<GameObject> TipPanel::*field;
    const char* pcKey;
    const char* mobileKey;
};
constexpr std::array<TipLook, 5> kTips{{
    {"UpdateWithGoldTip", &TipPanel::updateWithGoldTip, "tipUpgradeWithGoldPC", "tipUpgradeWithGoldMobile"},
    {"LunchShipTip", &TipPanel::launchShipTip, "tipLunchShipPC", "tipLunchShipMobile"},
    {"ChangeGameSpeedTip", &TipPanel::changeGameSpeedTip, "tipChangeGameSpeedPC", "tipChangeGameSpeedMobile"},
    {"UpdateWithDiamondTip", &TipPanel::updateWithDiamondTip, "tipUpgradeWithDiamondPC", "tipUpgradeWithDiamondMobile"},
    {"SkipAnimationTip", &TipPanel::skipAnimationTip, "tipSkipAnimationPC", "tipSkipAnimationMobile"},
}};

// A label inside its parent, kept in by the given distances from each edge.
Text* InsetLabel(std::string name, Transform& parent, float left, float right, float top, float bottom, int fontSize,
                 TextAnchor alignment, Color color, std::string_view textKey = {}) {
    GameObject* area = CreateUIObject(name + "Area", &parent);
    RectTransform& rect = RectTransform::Of(*area);
    rect.FillParent();
    rect.SetOffsetMin({left, bottom});
    rect.SetOffsetMax({-right, -top});
    return HudLabel(std::move(name), area->transform(), fontSize, alignment, color, textKey);
}

void AddNextLineMark(Transform& bubble, float right) {
    GameObject* mark = HudChild("NextLine", bubble, {1, 0}, {-(right + kNextInset), kNextY}, kNextSize);
    HudImage(*mark, "iconNext");
    RectTransform& rect = RectTransform::Of(*mark);
    Tween::Float(rect, TweenProperty::localPositionY, [&rect] { return rect.anchoredPosition().y; },
                 [&rect](float y) { rect.SetAnchoredPosition({rect.anchoredPosition().x, y}); }, kNextY - kNextBob,
                 kNextBobSeconds)
        .SetEase(Ease::InOutSine)
        .SetLoops(-1, true)
        .Unscaled();
}

// The line label comes first below the bubble, so the player finds it before the name.
GameObject* BuildBubble(Transform& panel, bool assistant) {
    const float side = assistant ? -1.0f : 1.0f;
    GameObject* container = HudChild(assistant ? "AssistantDialogueContainer" : "CommanderDialogueContainer", panel,
                                     kBottomCentre, {side * kContainerEdgeX, kBubbleRowY}, kContainerSize);
    RectTransform::Of(*container).SetPivot({assistant ? kPortraitInset / kContainerSize.x
                                                      : 1 - kPortraitInset / kContainerSize.x, 0.5f});
    const Vec2 portraitAnchor{assistant ? 0.0f : 1.0f, 0.5f};
    HudImage(*HudChild("Portrait", container->transform(), portraitAnchor, {-side * kPortraitInset, 0}, kPortraitSize),
             assistant ? "portraitAssistant" : "portraitCommander");

    const float bubbleX = kContainerSize.x - kBubbleSize.x / 2;
    GameObject* bubble = HudChild("Bubble", container->transform(), {0, 0.5f},
                                  {assistant ? bubbleX : kBubbleSize.x / 2, 0}, kBubbleSize);
    HudImage(*bubble, assistant ? "bubbleAssistant" : "bubbleCommander");
    const float left = assistant ? kTailSide : kFarSide, right = assistant ? kFarSide : kTailSide;
    InsetLabel("Line", bubble->transform(), left, right, kLineTop, kLineBottom, kLineFontSize, TextAnchor::UpperLeft,
               kLineColor);
    Text* name = InsetLabel("Name", bubble->transform(), left, right, kNameTop, kBubbleSize.y - kNameTop - kNameHeight,
                            kNameFontSize, assistant ? TextAnchor::MiddleLeft : TextAnchor::MiddleRight,
                            assistant ? kAssistantColor : kCommanderColor,
                            assistant ? "dialogueAssistantName" : "dialogueCommanderName");
    name->bold = true;
    AddNextLineMark(bubble->transform(), right);
    container->SetActive(false);
    return container;
}

GameObject* BuildTip(Transform& panel, const TipLook& look) {
    GameObject* tip = HudChild(look.name, panel, kTopCentre, kTipOffset, kTipSize);
    HudImage(*tip, "panel");
    HudImage(*HudChild("Icon", tip->transform(), {0, 0.5f}, {kIconInset, 0}, kIconSize), "iconTip");
    InsetLabel("TipText", tip->transform(), kTextInset, kTextEnd, 0, 0, kTipFontSize, TextAnchor::MiddleLeft,
               kLineColor);
    auto* content = tip->AddComponent<TipDetailContent>();
    content->tipOnPC = look.pcKey;
    content->tipOnMobile = look.mobileKey;
    tip->SetActive(false);
    return tip;
}

}  // namespace

DialoguePanel* BuildDialoguePanel(Transform& canvas) {
    Scene::BuildScope scope(canvas.gameObject().scene());
    GameObject* panel = CreateUIObject("DialoguePanel", &canvas);
    RectTransform::Of(*panel).FillParent();
    auto* dialogues = panel->AddComponent<DialoguePanel>();
    dialogues->assistantDialogueContainer = BuildBubble(panel->transform(), true);
    dialogues->commanderDialogueContainer = BuildBubble(panel->transform(), false);
    auto* aside = panel->AddComponent<BubbleAside>();
    aside->bubble = &RectTransform::Of(*dialogues->assistantDialogueContainer);
    aside->commander = &RectTransform::Of(*dialogues->commanderDialogueContainer);
    aside->asideShift = kAssistantAsideShift;
    aside->launchLift = kLaunchLift;
    HearDialogues(*dialogues);
    return dialogues;
}

TipPanel* BuildTipPanel(Transform& canvas) {
    Scene::BuildScope scope(canvas.gameObject().scene());
    GameObject* panel = CreateUIObject("TipPanel", &canvas);
    RectTransform::Of(*panel).FillParent();
    auto* tips = panel->AddComponent<TipPanel>();
    for (const TipLook& look : kTips) tips->*look.field = BuildTip(panel->transform(), look);
    return tips;
}

TutorialManagerPanel* BuildTutorialBanner(Transform& canvas) {
    Scene::BuildScope scope(canvas.gameObject().scene());
    GameObject* banner =
        HudChild("TutorialManagerPanel", canvas, kBottomCentre, {0, TutorialManagerPanel::kHiddenY}, kBannerSize);
    HudImage(*banner, "panel");
    HudImage(*HudChild("Icon", banner->transform(), {0, 0.5f}, {kIconInset, 0}, kIconSize), "iconTip");
    InsetLabel("Text", banner->transform(), kTextInset, kTextEnd, 0, 0, kBannerFontSize, TextAnchor::MiddleCenter,
               kLineColor, "tutorialBanner");
    return banner->AddComponent<TutorialManagerPanel>();
}

}  // namespace df
