/*
 * Registers a collector that reads the managers and panels through their static instances at the
 * moment it is called. Any of these may be absent: some keys then hold null or false, while others
 * are left out, so a reader has to test for a key before using it.
 */
#include "flow/GameStateDump.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/platform/StateDump.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "flow/ConfirmPanel.h"
#include "flow/EndingPanel.h"
#include "flow/GameManager.h"
#include "flow/GameOverPanel.h"
#include "flow/LaunchButton.h"
#include "flow/OptionPanel.h"
#include "flow/GameSpeedManager.h"
#include "flow/PauseManager.h"
#include "text/DialoguePanel.h"
#include "text/TutorialManagerPanel.h"
#include "upgrades/NodeTip.h"
#include "upgrades/UpgradeTreeManager.h"
#include "upgrades/UpgradePanel.h"

namespace df {
namespace {

const char* DialogueStateName(DialoguePanel::DialogueState state) {
    switch (state) {
        case DialoguePanel::DialogueState::empty: return "empty";
        case DialoguePanel::DialogueState::talking: return "talking";
        case DialoguePanel::DialogueState::over: return "over";
    }
    return "unknown";
}

// Panels show and hide by scale: one that has not shrunk to 0 is on screen.
bool Shown(const Component* panel) {
    // No panel counts as not shown. One still shrinking has a scale above 0 and counts as shown,
    // and a switched-off parent hides it too.
    return panel && panel->gameObject().activeInHierarchy() && panel->transform().localScale().x > 0;
}

nlohmann::json Collect() {
    nlohmann::json game;
    const GameManager* manager = GameManager::instance;
    // Null means there is no manager; "unknown" means there is one with a value outside the enum.
    game["thisGameState"] = manager ? nlohmann::json(std::string(GameManager::GameStateName(manager->thisGameState)))
                                    : nlohmann::json();
    if (const DialoguePanel* dialogue = DialoguePanel::instance)
        game["dialogue"] = {{"theme", dialogue->currentDialoguesTheme},
                            {"state", DialogueStateName(dialogue->thisDialogueState)},
                            {"nextLine", dialogue->dialogueIndex}};
    game["gameOverPanelShown"] = Shown(GameOverPanel::instance);
    game["endingShown"] = EndingPanel::instance && EndingPanel::instance->shown();
    // The text is reported without a test for visibility, so the key being present does not mean
    // the banner is on screen.
    if (const TutorialManagerPanel* banner = TutorialManagerPanel::instance)
        if (const Text* text = banner->gameObject().GetComponentInChildren<Text>(true)) game["bannerText"] = text->text;
    game["optionPanelShown"] = Shown(OptionPanel::instance);
    // The key's spelling differs from the class it reads, and whoever reads the dump must use this
    // exact string.
    game["lunchButtonShown"] = Shown(LaunchButton::instance);
    if (const UpgradePanel* hud = UpgradePanel::instance)
        game["upgradeButtonShown"] = hud->upgradeButton && hud->upgradeButton->gameObject().activeInHierarchy();
    if (const UpgradeTreeManager* tree = UpgradeTreeManager::instance)
        game["upgradeTreeShown"] = tree->thisUpgradeTreeManagerEnum == UpgradeTreeManager::UpgradeTreeManagerEnum::Show;
    // The enum's number, not the speed factor: 2 stands for ×4 and 3 for the pause.
    if (const GameSpeedManager* speed = GameSpeedManager::instance)
        game["gameSpeedState"] = int32_t(speed->thisGameSpeedState);
    // True for a pause by the player or by an open panel. Speed ×0 alone leaves it false, although
    // the game stands still.
    game["paused"] = PauseManager::Paused();
    // Not the same as "paused": the banner also shows at ×0, and it stays off when only a panel
    // holds the game.
    game["pauseBannerShown"] = PauseManager::instance && PauseManager::instance->banner &&
                               PauseManager::instance->banner->activeInHierarchy();
    // Set to null first so that the key exists in every dump, and no tip can be told from a tip
    // with empty text.
    game["nodeTip"] = nullptr;
    if (const NodeTip* tip = NodeTip::instance)
        if (const std::string* text = tip->ShownText()) game["nodeTip"] = *text;
    game["confirmation"] = nullptr;
    // Open only looks up the current panel and opens nothing. A missing label gives an empty
    // string.
    if (const ConfirmPanel* question = ConfirmPanel::Open())
        game["confirmation"] = {{"title", question->titleText ? question->titleText->text : ""},
                                {"text", question->messageText ? question->messageText->text : ""}};
    return game;
}

}  // namespace

void RegisterGameStateDump() { StateDump::Register("game", Collect); }

}  // namespace df
