/*
 * Runs the relic choice from opening to removal. Awake and Start open the panel, and Open deals
 * the cards after a pause. A pressed card calls ChooseRelic, which gives its relic to
 * RelicManager, raises relicChosen and leaves SlideAway to destroy the panel once it has moved
 * off. RefreshButton replaces the dealt cards through the same SpawnRelicBootyContainers.
 */
#include "relics/RelicBootyPanel.h"

#include "ads/ADCanvas.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/platform/Log.h"
#include "engine/random/Random.h"
#include "engine/resources/Resources.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "progression/DataManager.h"
#include "relics/RelicBootyContainer.h"
#include "relics/RelicData.h"
#include "relics/RelicManager.h"

namespace df {
namespace {

// The records marked inTest when there are any, else all of them.
std::vector<const RelicData*> RelicPool() {
    std::vector<const RelicData*> all = LoadAllRelicData(), inTest;
    for (const RelicData* record : all)
        if (record->inTest) inTest.push_back(record);
    return inTest.empty() ? all : inTest;
}

}  // namespace

// The canvas's origin is the middle of the screen, so the panel opens there.
void RelicBootyPanel::Awake() {
    Tween::Scale(transform(), 1.0f, kPopSeconds).Unscaled();
    transform().SetLocalPosition(Vec3::zero());
}

void RelicBootyPanel::Start() { StartCoroutine(Open()); }

Routine RelicBootyPanel::Open() {
    if (talkContentText) talkContentText->text.clear();
    // Shrunk to nothing first, so that the tween below grows it from 0 to full size.
    if (bootyPanel) bootyPanel->transform().SetLocalScale(0);
    if (relicBootyContainerTemplate) relicBootyContainerTemplate->gameObject().SetActive(false);
    if (bootyPanel) Tween::Scale(bootyPanel->transform(), 1.0f, kPopSeconds).Unscaled();
    // The pop takes 0.25 s and this wait 0.5 s, so the cards arrive on a panel that is fully open.
    co_await WaitRealtime(kDealDelaySeconds);
    SpawnRelicBootyContainers();
}

// Each card is drawn on its own, so two cards can show the same relic.
void RelicBootyPanel::SpawnRelicBootyContainers() {
    relicBootyContainerList.clear();
    if (!relicBootyContainerTemplate) return;
    const std::vector<const RelicData*> pool = RelicPool();
    if (pool.empty()) {
        LogWarningf("no relic records in \"{}\": the relic choice deals no cards", kRelicDataFolder);
        return;
    }
    GameObject& original = relicBootyContainerTemplate->gameObject();
    // Active only while it is copied, so that the copies come out active; the early returns above
    // leave it hidden.
    original.SetActive(true);
    const int k = int(DataManager::getCurrentValueByString("baseRelicChooseCount"));
    for (int i = 0; i < k; ++i) {
        GameObject* copy = Instantiate(&original, &transform());
        RelicBootyContainer* card = copy ? copy->GetComponent<RelicBootyContainer>() : nullptr;
        if (!card) continue;
        relicBootyContainerList.push_back(card);
        // Centres the row on the panel: 3 cards stand at 125 - 375 = -250, then 0 and 250; 2 cards
        // stand at -125 and 125.
        const float half = kCardSpacing * 0.5f;
        copy->transform().SetLocalPosition({half - half * float(k) + kCardSpacing * float(i), 0, 0});
        card->GetData(*pool[size_t(Random::Range(0, int(pool.size())))]);
        copy->transform().SetLocalScale(0);
        Tween::Scale(copy->transform(), 1.0f, kPopSeconds).Unscaled();
    }
    original.SetActive(false);
}

void RelicBootyPanel::ChooseRelic(RelicBootyContainer& relicBootyContainer) {
    if (chosen_) return;
    chosen_ = true;
    Tween::MoveY(transform(), kAwayY, kAwaySeconds).Unscaled();
    StartCoroutine(SlideAway());
    // The relic is counted before relicChosen is raised, so the signal's listeners already find
    // the new count.
    if (RelicManager::instance) RelicManager::instance->GetRelic(relicBootyContainer.relicName);
    relicChosen.Raise();
}

Routine RelicBootyPanel::SlideAway() {
    // Waits as long as the move takes, so the panel is not destroyed in the middle of its slide.
    co_await WaitRealtime(kAwaySeconds);
    Destroy(&gameObject());
}

// Works once per panel; the cards are dealt anew before the ad shows.
void RelicBootyPanel::RefreshButton() {
    if (refreshButton) refreshButton->SetActive(false);
    // A Ref whose card is already gone gives null and is skipped.
    for (const Ref<RelicBootyContainer>& card : relicBootyContainerList)
        if (RelicBootyContainer* dealt = card) Destroy(&dealt->gameObject());
    relicBootyContainerList.clear();
    SpawnRelicBootyContainers();
    if (ADCanvas::instance) ADCanvas::instance->ShowFullScreenAD();
}

}  // namespace df
