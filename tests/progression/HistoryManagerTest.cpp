/*
 * Checks that the flags for things already shown survive a restart. They live in static fields, go
 * to disk through SaveData and come back when a HistoryManager is made in a scene. A restart is
 * imitated by resetting the static state and replacing the scene.
 */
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
    EXPECT_EQ(H::CurrentHistoryData(), HistoryData{});
    // Starting up only reads; a missing file is not created.
    EXPECT_TRUE(FolderEntries().empty());
}

TEST_F(HistoryManagerTest, FlagsComeBackIntoTheirOwnFields) {
    struct Case {
        bool* field;
        bool HistoryData::*member;
    };
    // Pairs each static field with its member in the saved record. The names are not all spelled
    // alike, so the pairing is written out.
    const Case cases[] = {
        {&H::openingAnimationShowed, &HistoryData::openingAnimationShowed},
        {&H::tipUpgraedeWithDiamondShowed, &HistoryData::tipUpgradeWithDiamondShowed},
        {&H::tipUpgradeWithGoldShowed, &HistoryData::tipUpgradeWithGoldShowed},
        {&H::tipLaunchShipShowed, &HistoryData::tipLaunchShipShowed},
        {&H::tipChangeGameSpeedShowed, &HistoryData::tipChangeGameSpeedShowed},
        {&H::tipSkipAnimationShowed, &HistoryData::tipSkipAnimationShowed},
    };
    for (const auto& [field, member] : cases) {
        // Just one flag is set per pass, so two fields swapped in saving or loading would show.
        H::ResetStaticState();
        *field = true;
        H::SaveData();
        HistoryData expected;
        expected.*member = true;
        EXPECT_EQ(SaveSystem::LoadHistoryData(), expected);

        H::ResetStaticState();
        scene = std::make_unique<Scene>();
        Make<HistoryManager>("HistoryManager");
        EXPECT_EQ(H::CurrentHistoryData(), expected);
        EXPECT_TRUE(*field);
    }
}

TEST_F(HistoryManagerTest, ResetShowsEverythingAgainAndSavesIt) {
    H::openingAnimationShowed = H::tipLaunchShipShowed = true;
    H::SaveData();
    H::ResetData();
    EXPECT_EQ(H::CurrentHistoryData(), HistoryData{});
    EXPECT_EQ(SaveSystem::LoadHistoryData(), HistoryData{});
}

}  // namespace
}  // namespace df
