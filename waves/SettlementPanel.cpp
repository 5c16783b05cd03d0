/*
 * Runs the round report from the wave records the monster manager keeps. ShowSettlement starts a
 * coroutine that sets the title and loss line, grows the panel, adds one row per finished wave and
 * ends with the totals. The rows in containers are the shared state: the totals are summed from
 * them, not from the records, and the height of the scrolled content follows their number. Closing
 * shrinks the panel to nothing, destroys the rows and, when the game is over, raises the signal
 * for what comes next.
 */
#include "waves/SettlementPanel.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "progression/GameState.h"
#include "progression/SaturatingMath.h"
#include "text/LanguageManager.h"
#include "waves/Base.h"
#include "waves/MonsterLevel.h"
#include "waves/MonsterManager.h"
#include "waves/WaveDataSettlementContainer.h"

namespace df {
namespace {

// The first sprite of a monster template, read from a copy switched off and destroyed before it wakes.
const Sprite* SpriteOf(const Template* monsterTemplate) {
    // A null result is allowed; the row still receives one entry per monster, so its icon count
    // stays right.
    if (!monsterTemplate) return nullptr;
    const Sprite* sprite = nullptr;
    if (Scene* scene = Scene::current()) {
        Scene::BuildScope scope(*scene);
        if (GameObject* copy = Instantiate(monsterTemplate)) {
            if (auto* renderer = copy->GetComponentInChildren<SpriteRenderer>(true)) sprite = renderer->sprite;
            copy->SetActive(false);
            Destroy(copy);
        }
    }
    return sprite;
}

}  // namespace

std::string SettlementPanel::TitleOf(int32_t waves, bool baseStood) {
    const std::string_view prefix = baseStood ? "settleMentTitlePrefix" : "settleMentLostTitlePrefix";
    const std::string_view suffix = baseStood ? "settleMentTitleSuffix" : "settleMentLostTitleSuffix";
    return LanguageManager::GetText(prefix) + std::to_string(waves) + LanguageManager::GetText(suffix);
}

std::string SettlementPanel::LossLineOf(int32_t kept, int32_t lost) {
    return LanguageManager::GetText("settleMentDiamondsKept") + std::to_string(kept) + "    " +
           LanguageManager::GetText("settleMentDiamondsLost") + std::to_string(lost);
}

SettlementTotals SettlementPanel::totals() const {
    SettlementTotals sum;
    // Covers only the rows added so far, so the sum is partial while the report is still running.
    // The additions stop at the 32-bit limit instead of wrapping.
    for (const WaveDataSettlementContainer* row : containers) {
        sum.goldFromMonster = SaturatingAdd(sum.goldFromMonster, row->goldFromMonsterCount);
        sum.goldFromMine = SaturatingAdd(sum.goldFromMine, row->goldFromMineCount);
        sum.diamondFromMine = SaturatingAdd(sum.diamondFromMine, row->diamondFromMineCount);
    }
    return sum;
}

void SettlementPanel::Start() {
    containers.clear();
    SetContentRows(0);
    Hide();
}

// Hidden means scale zero, not an inactive object; the state dump tells whether the report is
// shown by this scale.
void SettlementPanel::Hide() { transform().SetLocalScale(0); }

void SettlementPanel::Show() {
    const bool aside = CurrentGameState::Is(GameState::inSpace);
    RectTransform::Of(gameObject()).SetAnchoredPosition(aside ? asidePosition : Vec2{});
    // Stored apart from the transform because the tween needs time to reach it; shownScale() gives
    // the final size at once.
    shownScale_ = aside ? asideScale : 1.0f;
    Tween::Scale(transform(), shownScale_, kShowSeconds).Unscaled();
}

void SettlementPanel::ShowSettlement() { StartCoroutine(ReportSequence()); }

// On real time: once shown, the report pauses the battle it reports on.
Routine SettlementPanel::ReportSequence() {
    co_await WaitRealtime(kStartDelay);
    if (waveDataSettlementContainerTemplate) waveDataSettlementContainerTemplate->gameObject().SetActive(false);
    // Read once for the whole report, which is why AddRow checks its index against the list again.
    const int32_t n = MonsterManager::instance ? int32_t(MonsterManager::instance->waveDataSettlementList.size()) : 0;
    const bool lost = CurrentGameState::Is(GameState::gameOver);
    // The title counts every record, the running wave's included: 4 records give a title with 4
    // but only three rows.
    if (titleText) titleText->text = TitleOf(n, !lost);
    if (totalsRow) totalsRow->gameObject().SetActive(false);
    if (lossText) {
        const Base* base = Base::instance;
        // The loss line needs both a lost game and a recorded death; otherwise the text is emptied
        // and switched off, so nothing stays from an earlier report.
        const bool told = lost && base && base->lastDeath;
        // The lost share is what was carried less what was kept, never below zero: 15 carried and
        // 7 kept show 8 lost.
        lossText->text = told ? LossLineOf(base->lastDeath->diamondsKept,
                                           std::max(0, base->lastDeath->diamondsCarried - base->lastDeath->diamondsKept))
                              : std::string();
        lossText->gameObject().SetActive(told);
    }
    Show();
    co_await WaitRealtime(kShowSeconds);
    // The last record belongs to the wave that was running.
    for (int32_t i = 0; i + 1 < n; ++i) {
        AddRow(i);
        co_await WaitRealtime(kRowSeconds);
    }
    if (waveDataSettlementContainerTemplate) waveDataSettlementContainerTemplate->gameObject().SetActive(false);
    ShowTotals();
}

void SettlementPanel::ShowTotals() {
    if (!totalsRow) return;
    const SettlementTotals sum = totals();
    totalsRow->goldFromMonsterCount = sum.goldFromMonster;
    totalsRow->goldFromMineCount = sum.goldFromMine;
    totalsRow->diamondFromMineCount = sum.diamondFromMine;
    totalsRow->UpdateTexts();
    // Must follow UpdateTexts, which writes the row's wave number into this same label.
    if (totalsRow->waveIndexText) totalsRow->waveIndexText->text = LanguageManager::GetText("settleMentTotal");
    totalsRow->gameObject().SetActive(true);
}

// The content is as tall as its rows; the view follows the newest.
void SettlementPanel::SetContentRows(size_t rows) {
    if (!rowsView || !rowsView->content) return;
    RectTransform& content = *rowsView->content;
    // Only the height changes: three rows make 3 x 90 = 270 units. It is set before scrolling so
    // that the end scrolled to is the new one.
    content.SetSizeDelta({content.sizeDelta().x, kRowStep * float(rows)});
    rowsView->ScrollToEnd();
}

void SettlementPanel::AddRow(int32_t index) {
    if (!waveDataSettlementContainerTemplate || !MonsterManager::instance) return;
    const auto& records = MonsterManager::instance->waveDataSettlementList;
    if (size_t(index) >= records.size()) return;  // the list was reset while the report ran
    GameObject& original = waveDataSettlementContainerTemplate->gameObject();
    GameObject* copy = Instantiate(&original, original.transform().parent());
    auto* row = copy ? copy->GetComponent<WaveDataSettlementContainer>() : nullptr;
    if (!row) return;
    copy->SetActive(true);
    RectTransform& place = RectTransform::Of(*copy);
    // Anchored to the top centre of the content, with the offset counting downwards to the row's
    // middle: row 0 sits at -45, row 1 at -135.
    place.SetAnchors({0.5f, 1}, {0.5f, 1});
    place.SetAnchoredPosition({0, -kRowStep * (float(index) + 0.5f)});
    copy->transform().SetLocalScale(0);
    Tween::Scale(copy->transform(), 1.0f, kRowPopSeconds).Unscaled();
    containers.push_back(row);
    SetContentRows(containers.size());

    const WaveDataSettlement& record = records[size_t(index)];
    row->diamondFromMineCount = record.diamondFromMine;
    row->goldFromMineCount = record.goldFromMine;
    row->goldFromMonsterCount = record.goldFromMonster;
    // Records count from 0, the shown wave numbers from 1.
    row->waveIndex = index + 1;
    if (record.monsterLevel)
        for (const MonsterGroup& group : record.monsterLevel->monsterGroups) {
            // Looked up once per group, since each lookup builds and destroys a copy of the
            // monster; a group of 3 then adds the same sprite three times.
            const Sprite* sprite = SpriteOf(group.monsterTemplate);
            for (int32_t k = 0; k < group.monsterCount; ++k) row->AddMonsterSprite(sprite);
        }
    row->UpdateTexts();
    // Comes after the sprites are gathered, because it makes one icon for each entry in the list
    // at this moment.
    row->UpdateMonsterSpriters();
}

void SettlementPanel::CloseButton() {
    Hide();
    for (WaveDataSettlementContainer* row : containers) Destroy(&row->gameObject());
    containers.clear();
    SetContentRows(0);
    // Raised last, when the panel is already hidden and emptied, so listeners find no rows left.
    if (CurrentGameState::Is(GameState::gameOver)) closedAfterLoss.Raise();
}

}  // namespace df
