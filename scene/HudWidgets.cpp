/*
 * Builds the wave clock, the speed changer, the pause banner and the save notice as small trees of
 * UI objects, and gathers them with the bubbles, hints and opening banner from the talk builders.
 * The speed changer and the wave clock carry their manager on the panel itself, and the builder
 * hands it the labels and images it is to change. Clicks run the other way, from a button's
 * listener back to a manager. BuildHudWidgets calls the builders in drawing order and returns
 * plain pointers, which own nothing: the objects belong to the scene.
 */
#include "scene/HudWidgets.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/platform/Application.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "flow/GameSpeedManager.h"
#include "flow/PauseManager.h"
#include "flow/SaveNoticeLabel.h"
#include "flow/TimeManager.h"
#include "scene/HudArt.h"

namespace df {
namespace {

// The label's background by speed: calm blue, green, then hot orange; a pause is black.
constexpr Color kNormalSpeedColor = Color::Hex(0x3b74d4);
constexpr Color kDoubleSpeedColor = Color::Hex(0x2ea866);
constexpr Color kFourTimesSpeedColor = Color::Hex(0xe8612c);

constexpr Color kLabelColor = Color::Hex(0xffffff);
constexpr Color kCaptionColor = Color::Hex(0xb3c0dc);
constexpr Color kWaveNumberColor = Color::Hex(0xffd45a);

// Speed changer, top right: slower button, label, faster button.
constexpr Vec2 kTopRight{1, 1};
// Offsets run from the anchor to the widget's centre, with y upwards. At 420 wide the panel's
// right edge therefore stays 250 - 210 = 40 units inside the screen.
constexpr Vec2 kSpeedPanelOffset{-250, -66};
constexpr Vec2 kSpeedPanelSize{420, 100};
// A button spans 156 - 46 = 110 to 156 + 46 = 202 units from the centre, which clears the label's
// half width of 104 and stays inside the panel's 210. Change these sizes together.
constexpr float kSpeedButtonX = 156;
constexpr Vec2 kSpeedButtonSize{92, 92};
constexpr Vec2 kSpeedIconSize{46, 46};
constexpr Vec2 kSpeedIconOffset{0, 1};  // the button face's centre sits a pixel above the sprite's
constexpr Vec2 kSpeedLabelSize{208, 66};
constexpr int kSpeedFontSize = 32;

// Wave clock, top centre: the wave number over the bar the pause drains.
constexpr Vec2 kTopCentre{0.5f, 1};
constexpr Vec2 kWavePanelOffset{0, -66};
constexpr Vec2 kWavePanelSize{420, 104};
constexpr Vec2 kWaveRowOffset{0, 20};
constexpr Vec2 kWaveHalfRowSize{200, 48};
constexpr float kWaveRowGap = 8;
constexpr int kWaveCaptionFontSize = 28, kWaveNumberFontSize = 40;
constexpr Vec2 kTrackOffset{0, -22};
constexpr Vec2 kTrackSize{357, 28};
constexpr Vec2 kBarSize{-TimeManager::kEmptyBarX, 16};  // the bar slides its whole width out of view

// The pause banner, under the wave clock and clear of the hints: the word, and how to go on.
constexpr Vec2 kPauseBannerOffset{0, -330};
// Centred 330 below the top edge and 130 high, the banner covers 265 to 395. A hint ends at 196 +
// 43 = 239, so 26 units stay free between them.
constexpr Vec2 kPauseBannerSize{600, 130};
constexpr Vec2 kPausedOffset{0, 18}, kPausedSize{560, 70};
constexpr Vec2 kPauseHintOffset{0, -36}, kPauseHintSize{560, 40};
constexpr int kPausedFontSize = 56, kPauseHintFontSize = 26;
constexpr Color kPausedColor = Color::Hex(0xffd45a);

constexpr Vec2 kCentre{0.5f, 0.5f};

// Save notices, top left under the wallet and clear of the wave clock and the hint bar: small muted
// lines that never take a click.
constexpr Vec2 kTopLeft{0, 1};
constexpr Vec2 kSaveNoticeSize{1300, 96};
// Half the size turns the wanted top left corner into a centre: x is 28 + 650 = 678 and y is -130
// - 48 = -178. Resizing the notice so keeps that corner in place.
constexpr Vec2 kSaveNoticeOffset{28 + kSaveNoticeSize.x / 2, -130 - kSaveNoticeSize.y / 2};
constexpr int kSaveNoticeFontSize = 22;
constexpr Color kSaveNoticeColor{1, 0.8f, 0.42f, 0.85f};

// Makes one of the two mirrored buttons; up picks the side, the icon and the direction passed on
// each click.
void AddSpeedButton(GameSpeedManager& speed, Transform& parent, bool up) {
    GameObject* object =
        HudChild(up ? "FasterButton" : "SlowerButton", parent, kCentre, {up ? kSpeedButtonX : -kSpeedButtonX, 0},
                 kSpeedButtonSize);
    // The round face takes the pointer for the button added below; the icon over it is left as
    // HudImage makes it.
    HudImage(*object, "buttonRound")->raycastTarget = true;
    HudImage(*HudChild("Icon", object->transform(), kCentre, kSpeedIconOffset, kSpeedIconSize),
             up ? "iconFaster" : "iconSlower");
    // The manager is captured by reference, so it must outlive the button. It does as long as the
    // button stays under the manager's own panel.
    object->AddComponent<Button>()->onClick.AddListener([&speed, up] { speed.SpeedDownOrUpButton(up); });
}

}  // namespace

GameSpeedManager* BuildSpeedChanger(Transform& canvas) {
    Scene::BuildScope scope(canvas.gameObject().scene());
    GameObject* panel = HudChild("GameSpeedPanel", canvas, kTopRight, kSpeedPanelOffset, kSpeedPanelSize);
    auto* speed = panel->AddComponent<GameSpeedManager>();
    speed->normalColor = kNormalSpeedColor;
    speed->doubleColor = kDoubleSpeedColor;
    speed->fourTimesColor = kFourTimesSpeedColor;

    // The visible parts hang under a child, so hiding that child leaves the panel and the manager
    // on it active.
    GameObject* changer = CreateUIObject("SpeedChanger", &panel->transform());
    RectTransform::Of(*changer).FillParent();
    speed->speedChanger = changer;
    AddSpeedButton(*speed, changer->transform(), false);
    GameObject* back = HudChild("SpeedLabelBack", changer->transform(), kCentre, {}, kSpeedLabelSize);
    speed->bgImage = HudImage(*back, "speedLabelBack", kNormalSpeedColor);
    // No text key is given, because the manager writes this label itself; a change of language has
    // to reach it through UpdateTimeText.
    speed->speedLabel = HudLabel("SpeedLabel", back->transform(), kSpeedFontSize, TextAnchor::MiddleCenter, kLabelColor);
    speed->speedLabel->bold = true;
    AddSpeedButton(*speed, changer->transform(), true);
    return speed;
}

TimeManager* BuildWaveClock(Transform& canvas) {
    Scene::BuildScope scope(canvas.gameObject().scene());
    GameObject* panel = HudChild("WavePanel", canvas, kTopCentre, kWavePanelOffset, kWavePanelSize);
    HudImage(*panel, "panel");
    auto* clock = panel->AddComponent<TimeManager>();

    // Distance from the row's middle to the centre of each half: 100 + 4 = 104. The caption then
    // ends at -4 and the number starts at 4, which gives the gap of 8. Right and left alignment
    // make the two meet there whatever their length.
    const float halfX = kWaveHalfRowSize.x / 2 + kWaveRowGap / 2;
    GameObject* caption =
        HudChild("WaveCaption", panel->transform(), kCentre, kWaveRowOffset + Vec2{-halfX, 0}, kWaveHalfRowSize);
    HudLabel("Text", caption->transform(), kWaveCaptionFontSize, TextAnchor::MiddleRight, kCaptionColor, "wave");
    GameObject* number =
        HudChild("WaveIndex", panel->transform(), kCentre, kWaveRowOffset + Vec2{halfX, 0}, kWaveHalfRowSize);
    clock->waveIndexLabel = HudLabel("Text", number->transform(), kWaveNumberFontSize, TextAnchor::MiddleLeft,
                                     kWaveNumberColor);
    clock->waveIndexLabel->bold = true;

    GameObject* track = HudChild("Track", panel->transform(), kCentre, kTrackOffset, kTrackSize);
    HudImage(*track, "waveBarTrack");
    // The mask is exactly as large as the bar and stays still while the bar moves inside it.
    // Shifted by kEmptyBarX, the bar lies just outside the mask and the track looks empty.
    GameObject* mask = HudChild("Mask", track->transform(), kCentre, {}, kBarSize);
    mask->AddComponent<RectMask2D>();
    clock->sliderValue = HudImage(*HudChild("SliderValue", mask->transform(), kCentre, {}, kBarSize), "waveBar");
    return clock;
}

namespace {
void BuildSaveNotice(Transform& canvas) {
    GameObject* area = HudChild("SaveNotice", canvas, kTopLeft, kSaveNoticeOffset, kSaveNoticeSize);
    area->AddComponent<SaveNoticeLabel>()->label =
            HudLabel("Text", area->transform(), kSaveNoticeFontSize, TextAnchor::UpperLeft, kSaveNoticeColor);
}
}  // namespace

// The banner is returned active, unlike the bubbles and hints, so showing and hiding it is up to
// the manager that receives it.
GameObject* BuildPauseBanner(Transform& canvas) {
    Scene::BuildScope scope(canvas.gameObject().scene());
    GameObject* banner = HudChild("PauseBanner", canvas, kTopCentre, kPauseBannerOffset, kPauseBannerSize);
    HudImage(*banner, "panel")->raycastTarget = true;
    GameObject* word = HudChild("Paused", banner->transform(), kCentre, kPausedOffset, kPausedSize);
    HudLabel("Text", word->transform(), kPausedFontSize, TextAnchor::MiddleCenter, kPausedColor, "paused")->bold = true;
    GameObject* hint = HudChild("Hint", banner->transform(), kCentre, kPauseHintOffset, kPauseHintSize);
    // Chosen once while building, as the platform can't change during a run.
    const bool touch = Application::platform == RuntimePlatform::android;
    HudLabel("Text", hint->transform(), kPauseHintFontSize, TextAnchor::MiddleCenter, kCaptionColor,
             touch ? "pauseHintMobile" : "pauseHint");
    // A click on it resumes: a touch screen has no P key.
    banner->AddComponent<Button>()->onClick.AddListener([] {
        // Looked up at the click and not while building, because BuildMainScene creates the
        // PauseManager only after this banner. Without one the click does nothing.
        if (PauseManager::instance) PauseManager::instance->TogglePause();
    });
    return banner;
}

// Children of the canvas draw in the order they are made, so moving a call here changes what
// covers what.
HudWidgets BuildHudWidgets(Transform& canvas) {
    HudWidgets made;
    made.timeManager = BuildWaveClock(canvas);
    made.wavePanel = &made.timeManager->gameObject();
    made.gameSpeedManager = BuildSpeedChanger(canvas);
    made.gameSpeedPanel = &made.gameSpeedManager->gameObject();
    made.tutorialManagerPanel = BuildTutorialBanner(canvas);
    made.tipPanel = BuildTipPanel(canvas);
    made.pauseBanner = BuildPauseBanner(canvas);
    made.dialoguePanel = BuildDialoguePanel(canvas);
    // Built last, so it draws over the other widgets, and left out of the result since its label
    // is already linked.
    BuildSaveNotice(canvas);
    return made;
}

}  // namespace df
