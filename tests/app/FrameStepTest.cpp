// One game at every frame rate: the main scene played with the same script comes out the same
// whatever the frame step of the run.
#include <gtest/gtest.h>

#include <optional>

#include "tests/app/JourneyScript.h"

namespace df::test {
namespace {

TEST(FrameStep, TheMainSceneIsTheSameAtEveryFrameStep) {
    JourneyScript script;
    script.ThroughTheOpening().LaunchAtFourTimes(JourneyScript::kOpeningOver + 1).Key(45, "Space").Key(47, "Space");
    std::optional<nlohmann::json> reference;
    for (const char* step : {"0.02", "0.0166667", "0.08"}) {
        HeadlessRun run = HeadlessRun::Of(std::string("--scene main --seed 1 --seconds 100 --frame-step ") + step,
                                          script.text());
        ASSERT_EQ(run.exitCode, 0) << run.log;
        ASSERT_TRUE(run.dump.is_object()) << run.log;
        run.dump["engine"].erase("frames");
        run.dump["engine"].erase("wallSeconds");
        if (!reference) {
            reference = run.dump;
            EXPECT_GT(run.dump["waves"]["globalWave"].get<int>(), 3) << "the round was fought";
        } else {
            EXPECT_EQ(run.dump, *reference) << "frame step " << step;
        }
    }
}

}  // namespace
}  // namespace df::test
