/*
 * Shows each hint once, guarded by a saved flag, and lets one be on screen at a time. A request
 * passes through ShowOnce to ShowTip, which replaces the current hint, grows the new one and
 * starts the timer that later shrinks and destroys it.
 */
#include "text/TipPanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/tween/Tween.h"
#include "progression/HistoryManager.h"
#include "text/TipDetailContent.h"

namespace df {

void TipPanel::Start() {
    // Inactive objects are included because hints stay inactive until shown.
    for (TipDetailContent* content : gameObject().GetComponentsInChildren<TipDetailContent>(true))
        content->ShowForRunningPlatform();
}

void TipPanel::ShowUpdateWithGoldTip() { ShowOnce(HistoryManager::tipUpgradeWithGoldShowed, updateWithGoldTip); }

void TipPanel::ShowLaunchShipTip() { ShowOnce(HistoryManager::tipLaunchShipShowed, launchShipTip); }

void TipPanel::ShowChangeGameSpeedTip() { ShowOnce(HistoryManager::tipChangeGameSpeedShowed, changeGameSpeedTip); }

void TipPanel::ShowUpdateWithDiamondTip() {
    ShowOnce(HistoryManager::tipUpgraedeWithDiamondShowed, updateWithDiamondTip);
}

void TipPanel::ShowSkipAnimationTip() { ShowOnce(HistoryManager::tipSkipAnimationShowed, skipAnimationTip); }

void TipPanel::ShowOnce(bool& shownFlag, GameObject* tip) {
    if (shownFlag) return;
    // The reference changes the history record itself, and saving before the display means
    // quitting while the hint is up does not bring it back.
    shownFlag = true;
    HistoryManager::SaveData();
    if (tip) ShowTip(tip);
}

void TipPanel::ShowTip(GameObject* _tip) {
    if (!_tip) return;
    // Showing the hint already on screen must not destroy it, hence the comparison.
    if (GameObject* shown = currentShip; shown && shown != _tip) scene().Destroy(shown);
    currentShip = _tip;
    _tip->transform().SetLocalScale(0);
    _tip->SetActive(true);
    Tween::Scale(_tip->transform(), 1, kScaleSeconds);
    if (auto* content = _tip->GetComponent<TipDetailContent>()) content->ShowForRunningPlatform();
    StartCoroutine(HideLater());
}

Routine TipPanel::HideLater() {
    co_await Wait(kShownSeconds);
    if (GameObject* shown = currentShip) {
        Tween::Scale(shown->transform(), 0, kScaleSeconds);
        // Destruction waits out the 0.15 second shrink, which would otherwise be cut off.
        scene().Destroy(shown, kScaleSeconds);
    }
    currentShip = nullptr;
}

}  // namespace df
