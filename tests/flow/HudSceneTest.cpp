// The heads-up test scene plays cleanly: every sprite and text of the widgets is found, and each
// widget shows its moment.
#include <gtest/gtest.h>

#include "engine/ui/Text.h"
#include "flow/GameSpeedManager.h"
#include "flow/TimeManager.h"
#include "scene/HudScene.h"
#include "tests/flow/HudFixture.h"
#include "text/DialoguePanel.h"
#include "text/TipPanel.h"

namespace df {
namespace {

class HudSceneTest : public test::HudTest {
protected:
    void TearDown() override {
        Time::timeScale = 1;
        HudTest::TearDown();
    }
};

TEST_F(HudSceneTest, BuildsAndPlaysWithoutAWarning) {
    {
        Scene::BuildScope build(*scene);
        BuildHudScene(*scene);
    }
    Seconds(2);
    for (const LogLine& line : LogBuffer::Lines()) EXPECT_EQ(line.level, LogLevel::info) << line.text;
    ASSERT_TRUE(GameSpeedManager::instance && TimeManager::instance && DialoguePanel::instance && TipPanel::instance);
    EXPECT_EQ(GameSpeedManager::instance->thisGameSpeedState, GameSpeedManager::GameSpeedState::Double);
    EXPECT_EQ(TimeManager::instance->waveIndexLabel->text, "3");
    EXPECT_EQ(DialoguePanel::instance->thisDialogueState, DialoguePanel::DialogueState::talking);
    EXPECT_NE(TipPanel::instance->currentShip, nullptr);
}

}  // namespace
}  // namespace df
