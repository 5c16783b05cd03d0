// The run history panel, opened from the options: one row per finished run (newest first), the
// lifetime totals and a small chart of the wave each run reached.
#pragma once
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

    // Set in the scene.
    Ref<RectTransform> rowsContent;  // of a ScrollRect
    Ref<GameObject> rowTemplate;     // inactive; its texts in order: run, wave, ending, gold, diamonds, relics, time
    Ref<Text> totalsText;
    Ref<RectTransform> chartArea;
    Ref<GameObject> barTemplate;     // inactive; an image tinted for each run
    Color returnedBarColor, lostBarColor;

    void Awake() override;
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }

    bool shown() const;
    void Show();
    void Hide();
    size_t rowCount() const { return rows_.size(); }

private:
    void Clear();
    void FillRows();
    void FillChart();

    std::vector<Ref<GameObject>> rows_, bars_;
};

}  // namespace df
