#include <gtest/gtest.h>

#include "progression/HistoryManager.h"
#include "tests/progression/ProgressionSceneTest.h"

namespace df {
namespace {

using H = HistoryManager;

class HistoryManagerTest : public test::ProgressionSceneTest {};

TEST_F(HistoryManagerTest, WithoutAFileEveryFlagStaysFalseAndNothingIsWritten) {
    Make<HistoryManager>("HistoryManager");
    EXPECT_EQ(H::instance, scene->FindObjectOfType<HistoryManager>());
    EXPECT_EQ(H::CurrentHistroryData(), HistroryData{});
    EXPECT_TRUE(FolderEntries().empty());
}

TEST_F(HistoryManagerTest, FlagsComeBackIntoTheirOwnFields) {
    struct Case {
        bool* field;
        bool HistroryData::*member;
    };
    const Case cases[] = {
        {&H::openingAnimationShowed, &HistroryData::openingAnimationShowed},
        {&H::tipUpgraedeWithDiamondShowed, &HistroryData::tipUpgradeWithDiamondShowed},
        {&H::tipUpgradeWithGoldShowed, &HistroryData::tipUpgradeWithGoldShowed},
        {&H::tipLunchShipShowed, &HistroryData::tipLunchShipShowed},
        {&H::tipChangeGameSpeedShowed, &HistroryData::tipChangeGameSpeedShowed},
        {&H::tipSkipAnimationShowed, &HistroryData::tipSkipAnimationShowed},
    };
    for (const auto& [field, member] : cases) {
        H::ResetStaticState();
        *field = true;
        H::SaveData();
        HistroryData expected;
        expected.*member = true;
        EXPECT_EQ(SaveSystem::LoadHistoryData(), expected);

        H::ResetStaticState();
        scene = std::make_unique<Scene>();
        Make<HistoryManager>("HistoryManager");
        EXPECT_EQ(H::CurrentHistroryData(), expected);
        EXPECT_TRUE(*field);
    }
}

TEST_F(HistoryManagerTest, ResetShowsEverythingAgainAndSavesIt) {
    H::openingAnimationShowed = H::tipLunchShipShowed = true;
    H::SaveData();
    H::ResetData();
    EXPECT_EQ(H::CurrentHistroryData(), HistroryData{});
    EXPECT_EQ(SaveSystem::LoadHistoryData(), HistroryData{});
}

}  // namespace
}  // namespace df
