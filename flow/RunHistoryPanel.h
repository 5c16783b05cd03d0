// The run history panel, opened from the options: one row per finished run (newest first), the
// lifetime totals and a small chart of the wave each run reached.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"

namespace df {

class GameObject;
class RectTransform;
class Text;

class RunHistoryPanel : public Component {
public:
    static inline RunHistoryPanel* instance = nullptr;
    static constexpr float kRowStep = 46;   // canvas units between rows
    static constexpr size_t kChartRuns = 30;  // the latest, in the chart
    static constexpr float kChartInset = 12;  // canvas units between the bars and the chart's frame

    // A row's texts in order: run, wave, ending, gold, diamonds, relics, time. A bar is an image.
    static constexpr std::string_view kRowTemplate = "Prefab/UI/RunHistoryRow";
    static constexpr std::string_view kBarTemplate = "Prefab/UI/RunHistoryBar";

    // Set in the scene.
    Ref<RectTransform> rowsContent;  // of a ScrollRect
    Ref<Text> totalsText;
    Ref<RectTransform> chartArea;
    Color returnedBarColor, lostBarColor;

    void Awake() override;
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }

    bool shown() const;
    void Show();
    void Hide();
    size_t rowCount() const { return rows_.size(); }
    size_t barCount() const { return bars_.size(); }
    std::vector<std::string> RowTexts(size_t row) const;  // as shown, from the top

private:
    void Clear();
    void FillRows();
    void FillChart();

    std::vector<Ref<GameObject>> rows_, bars_;
};

}  // namespace df
