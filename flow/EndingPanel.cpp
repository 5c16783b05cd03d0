/*
 * Fills the labels from the run totals, then grows the panel into view. Awake leaves the object
 * inactive at scale 0, so Show writes the texts first, reactivates and raises the object, and only
 * then starts the tween.
 */
#include "flow/EndingPanel.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "flow/GameManager.h"
#include "progression/CoinsManager.h"
#include "progression/RunHistory.h"

namespace df {
namespace {

void Put(Ref<Text>& label, const std::string& value) {
    if (Text* text = label) text->text = value;
}

}  // namespace

void EndingPanel::Awake() {
    instance = this;
    transform().SetLocalScale(0);
    gameObject().SetActive(false);
}

// Being active is not enough: right after Show the object is active but its scale is still 0 until
// the tween moves it.
bool EndingPanel::shown() const { return gameObject().activeSelf() && transform().localScale().x > 0; }

void EndingPanel::Show() {
    const RunTotals totals = RunHistory::Totals();
    Put(timePlayedText, RunHistory::FormatPlayTime(totals.seconds));
    Put(runsText, std::to_string(totals.runs));
    Put(bestWaveText, std::to_string(totals.bestWave));
    // Without a coins manager the figure reads 0 and the panel still opens.
    Put(diamondsDeliveredText, std::to_string(CoinsManager::instance ? CoinsManager::instance->diamondsInventoryCount : 0));
    Put(relicsFoundText, std::to_string(totals.relics));
    gameObject().SetActive(true);
    // The last sibling is drawn over the others under the same parent.
    transform().SetAsLastSibling();
    Tween::Scale(transform(), 1.0f, kShowSeconds).Unscaled();
}

void EndingPanel::BackButtonClick() { GameManager::ReloadScene(); }

}  // namespace df
