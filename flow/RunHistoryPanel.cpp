/*
 * Builds its rows and bars from templates each time it is shown and destroys them when hidden, so
 * the contents reflect RunHistory as it was at the last Show. Visibility is a matter of scale, 0
 * or 1, while the object itself stays active. Both fillers read the same run list, stored oldest
 * first: the rows walk it backwards and the chart forwards.
 */
#include "flow/RunHistoryPanel.h"

#include <algorithm>
#include <string>

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "progression/RunHistory.h"
#include "text/LanguageManager.h"

namespace df {
namespace {

GameObject* Make(std::string_view path, RectTransform& parent) {
    return Instantiate(Resources::LoadTemplate(path), &parent.transform());
}

}  // namespace

void RunHistoryPanel::Awake() {
    instance = this;
    transform().SetLocalScale(0);
}

// An active object is not enough, since Hide only sets the scale to 0.
bool RunHistoryPanel::shown() const { return gameObject().activeInHierarchy() && transform().localScale().x > 0; }

void RunHistoryPanel::Show() {
    // Clearing first keeps a second Show without a Hide from doubling the rows and bars.
    Clear();
    FillRows();
    FillChart();
    const RunTotals totals = RunHistory::Totals();
    if (Text* text = totalsText)
        text->text = fmt::format("{} {}    {} {}    {} {}    {} {}    {} {}", LanguageManager::GetText("endingRuns"),
                                 totals.runs, LanguageManager::GetText("endingBestWave"), totals.bestWave,
                                 LanguageManager::GetText("historyGold"), totals.gold,
                                 LanguageManager::GetText("historyDiamonds"), totals.diamonds,
                                 LanguageManager::GetText("endingTimePlayed"), RunHistory::FormatPlayTime(totals.seconds));
    transform().SetAsLastSibling();
    transform().SetLocalScale(1);
}

void RunHistoryPanel::Hide() {
    transform().SetLocalScale(0);
    Clear();
}

std::vector<std::string> RunHistoryPanel::RowTexts(size_t row) const {
    std::vector<std::string> texts;
    // A row out of range, or one whose object is gone, gives an empty list.
    if (row >= rows_.size() || !rows_[row]) return texts;
    for (const Text* text : rows_[row]->GetComponentsInChildren<Text>(true)) texts.push_back(text->text);
    return texts;
}

void RunHistoryPanel::Clear() {
    // A reference may already be empty if its object was destroyed elsewhere, so it is tested
    // before Destroy.
    for (Ref<GameObject>& object : rows_)
        if (GameObject* o = object) Destroy(o);
    for (Ref<GameObject>& object : bars_)
        if (GameObject* o = object) Destroy(o);
    rows_.clear();
    bars_.clear();
}

void RunHistoryPanel::FillRows() {
    if (!rowsContent) return;
    const auto& runs = RunHistory::runs;
    for (size_t k = 0; k < runs.size(); ++k) {
        // With 5 runs, k = 0 takes index 4, which is shown as run 5 in the top row.
        const size_t index = runs.size() - 1 - k;  // newest first
        const RunRecord& run = runs[index];
        GameObject* row = Make(kRowTemplate, *rowsContent);
        // A template that cannot be made ends the filling; the rows made so far stay.
        if (!row) break;
        RectTransform& place = RectTransform::Of(*row);
        place.SetAnchors({0.5f, 1}, {0.5f, 1});
        // Measured down from the content's top edge to the middle of the row: -23 for the first
        // row, -69 for the second.
        place.SetAnchoredPosition({0, -kRowStep * (float(k) + 0.5f)});
        const std::string ending =
                LanguageManager::GetText(run.ending == RunRecord::Ending::lost ? "historyLost" : "historyReturned");
        const std::string cells[] = {std::to_string(index + 1), std::to_string(run.wave), ending,
                                     std::to_string(run.gold),  std::to_string(run.diamonds), std::to_string(run.relics),
                                     RunHistory::FormatPlayTime(run.seconds)};
        const auto texts = row->GetComponentsInChildren<Text>(true);
        // Cells are matched to the template's texts by position, so the order of texts in the
        // prefab must match this array. Surplus texts or cells are ignored.
        for (size_t c = 0; c < texts.size() && c < std::size(cells); ++c) texts[c]->text = cells[c];
        rows_.push_back(row);
    }
    // The height follows the number of runs so that scrolling can reach the last one: 10 runs need
    // 460 units.
    rowsContent->SetSizeDelta({rowsContent->sizeDelta().x, kRowStep * float(runs.size())});
}

// Bars side by side from the left, as tall as the wave reached against the best, inside the
// chart's frame.
void RunHistoryPanel::FillChart() {
    if (!chartArea) return;
    const auto& runs = RunHistory::runs;
    // Skips the oldest runs when there are too many: of 42 runs the chart starts at index 12.
    const size_t first = runs.size() > kChartRuns ? runs.size() - kChartRuns : 0;
    // At least 1, so the division below holds with no runs or with runs that reached no wave.
    const int best = std::max(1, RunHistory::Totals().bestWave);
    RectF area = chartArea->rect();
    area.width -= 2 * kChartInset;
    area.height -= 2 * kChartInset;
    // The slot width is for a full chart, so a few runs give narrow bars at the left. An inner
    // width of 600 gives slots of 20.
    const float step = area.width / float(kChartRuns);
    for (size_t i = first; i < runs.size(); ++i) {
        GameObject* bar = Make(kBarTemplate, *chartArea);
        if (!bar) break;
        RectTransform& place = RectTransform::Of(*bar);
        // In an inner height of 200, wave 5 against a best of 20 gives 50. The minimum of 4 keeps
        // a run at wave 0 visible.
        const float height = std::max(4.0f, area.height * float(runs[i].wave) / float(best));
        place.SetAnchors({0, 0}, {0, 0});
        place.SetPivot({0, 0});
        place.SetSizeDelta({step * 0.7f, height});
        // The bar fills 0.7 of its slot with 0.15 free on either side. With slots of 20 it is 14
        // wide, the first at x = 15 and the second at 35.
        place.SetAnchoredPosition({kChartInset + step * (float(i - first) + 0.15f), kChartInset});
        if (auto* image = bar->GetComponent<Image>())
            image->color = runs[i].ending == RunRecord::Ending::lost ? lostBarColor : returnedBarColor;
        bars_.push_back(bar);
    }
}

}  // namespace df
