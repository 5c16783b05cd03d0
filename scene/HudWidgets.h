// The round's heads-up widgets and the talk around them, built under a canvas: the speed changer,
// the wave clock, the pause banner, the dialogue bubbles, the hints and the opening banner.
#pragma once

namespace df {

class DialoguePanel;
class GameObject;
class GameSpeedManager;
class TimeManager;
class TipPanel;
class Transform;
class TutorialManagerPanel;

struct HudWidgets {
    GameObject* gameSpeedPanel = nullptr;  // holds the GameSpeedManager; the speed changer is its child
    GameObject* wavePanel = nullptr;       // holds the TimeManager
    GameObject* pauseBanner = nullptr;     // PauseManager's, shown while the player's pause holds
    GameSpeedManager* gameSpeedManager = nullptr;
    TimeManager* timeManager = nullptr;
    DialoguePanel* dialoguePanel = nullptr;
    TipPanel* tipPanel = nullptr;
    TutorialManagerPanel* tutorialManagerPanel = nullptr;
};

// Everything at once, in drawing order: the opening banner and the hints over the widgets, the
// pause banner over them, the bubbles on top.
HudWidgets BuildHudWidgets(Transform& canvas);

GameSpeedManager* BuildSpeedChanger(Transform& canvas);
TimeManager* BuildWaveClock(Transform& canvas);
// "Paused" and how to go on; a click on it resumes.
GameObject* BuildPauseBanner(Transform& canvas);
DialoguePanel* BuildDialoguePanel(Transform& canvas);
TipPanel* BuildTipPanel(Transform& canvas);
TutorialManagerPanel* BuildTutorialBanner(Transform& canvas);

}  // namespace df
