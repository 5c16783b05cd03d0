// The wave clock: where the bar sits for a pause fraction, what the wave label reads, and the
// builder's bar sliding out of its mask.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "flow/TimeManager.h"
#include "scene/HudWidgets.h"
#include "tests/flow/HudFixture.h"

namespace df {
namespace {

// Calls the clock's update methods directly and reads back where the bar sits and what the label
// says. The first fixture wires a bare image and text by hand, which isolates the arithmetic. The
// second takes the clock from the builder and compares screen corners after a frame, which checks
// that the same numbers fit the real mask.
class TimeManagerTest : public test::HudTest {
protected:
    void SetUp() override {
        HudTest::SetUp();
        // The scope stays open until SetUp returns, so the bar and the label are already assigned
        // when it closes.
        Scene::BuildScope build(*scene);
        clock = Make<TimeManager>("WavePanel", &canvas());
        clock->sliderValue = Make<Image>("SliderValue", &clock->transform());
        clock->waveIndexLabel = Make<Text>("WaveIndex", &clock->transform());
    }
    Vec3 Bar() const { return clock->sliderValue->transform().localPosition(); }

    TimeManager* clock = nullptr;
};

TEST_F(TimeManagerTest, TheBarSlidesLeftAsThePauseRunsOutAndStaysInItsTrack) {
    struct Case {
        float percent;
        float x;
    };
    // With the fraction held to 0..1, x is 333 * (percent - 1): 0.25 gives 333 * -0.75 = -249.75,
    // while 1.7 counts as 1 and gives 0. The infinities end at the matching end of the track.
    for (auto [percent, x] : {Case{1, 0}, Case{0, -333}, Case{0.5f, -166.5f}, Case{0.25f, -249.75f},
                              Case{1.7f, 0}, Case{-0.4f, -333}, Case{std::numeric_limits<float>::infinity(), 0},
                              Case{-std::numeric_limits<float>::infinity(), -333}}) {
        // The bar is first put off its track on all three axes, so the checks show that the update
        // writes y and z as well as x.
        clock->sliderValue->transform().SetLocalPosition({50, 7, 3});
        clock->UpdateSlider(percent);
        EXPECT_FLOAT_EQ(Bar().x, x) << percent;
        EXPECT_EQ(Bar().y, 0) << percent;
        EXPECT_EQ(Bar().z, 0) << percent;
    }
}

TEST_F(TimeManagerTest, ABrokenFractionShowsAnEmptyBarAndLogsOnce) {
    // NaN fails every ordered comparison, so it needs its own rule: the bar goes to the empty end,
    // and three calls in a row share one warning.
    for (int step = 0; step < 3; ++step) clock->UpdateSlider(std::nanf(""));
    EXPECT_FLOAT_EQ(Bar().x, -333);
    int warnings = 0;
    for (const LogLine& line : LogBuffer::Lines()) warnings += line.level == LogLevel::warning ? 1 : 0;
    EXPECT_EQ(warnings, 1);
}

TEST_F(TimeManagerTest, TheWaveLabelCountsFromOne) {
    struct Case {
        int32_t waveIndex;
        const char* label;
    };
    // The largest index has no successor in 32 bits, so the expected 2147483648 requires the
    // addition to be done in a wider type. Index 52 reads 53, so the label keeps counting past 16.
    for (auto [waveIndex, label] : {Case{0, "1"}, Case{2, "3"}, Case{15, "16"}, Case{16 * 3 + 4, "53"},
                                    Case{std::numeric_limits<int32_t>::max(), "2147483648"}}) {
        clock->UpdateWaveIndex(waveIndex);
        EXPECT_EQ(clock->waveIndexLabel->text, label) << waveIndex;
    }
}

TEST_F(TimeManagerTest, AClockWithoutItsBarAndLabelDoesNothing) {
    clock->sliderValue = nullptr;
    clock->waveIndexLabel = nullptr;
    clock->UpdateSlider(0.5f);
    clock->UpdateWaveIndex(3);
    EXPECT_TRUE(LogBuffer::Lines().empty());
}

// The builder's bar: drawn whole at 1, gone past its mask's left edge at 0.
class WaveClockTest : public test::HudTest {};

TEST_F(WaveClockTest, TheWaveClockBarFillsItsMaskAtOneAndLeavesItAtZero) {
    TimeManager* clock = BuildWaveClock(canvas());
    ASSERT_EQ(TimeManager::instance, clock);
    RectTransform& bar = clock->sliderValue->rectTransform();
    // The mask is the bar's direct parent, so its edges are found from the bar itself.
    RectTransform& mask = RectTransform::Of(bar.transform().parent()->gameObject());
    const auto corners = [](const RectTransform& rect) {
        Vec2 c[4];
        rect.GetScreenCorners(c);
        return std::pair{c[0], c[2]};  // bottom-left, top-right
    };

    clock->UpdateSlider(1);
    Frames(1);
    EXPECT_NEAR(corners(bar).first.x, corners(mask).first.x, 0.01f);
    EXPECT_NEAR(corners(bar).second.x, corners(mask).second.x, 0.01f);

    clock->UpdateSlider(0);
    Frames(1);
    EXPECT_NEAR(corners(bar).second.x, corners(mask).first.x, 0.01f) << "the bar's right end at the mask's left edge";

    clock->UpdateWaveIndex(4);
    EXPECT_EQ(clock->waveIndexLabel->text, "5");
}

}  // namespace
}  // namespace df
