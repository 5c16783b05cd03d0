// The round kept across starts, on the game's own scene: the offer at the next start, resuming at
// the kept wave with the kept state, returning with the carried diamonds, a returning round
// delivered at once, stale and damaged files, and the question before quitting a round.
#include <gtest/gtest.h>

#include "engine/core/SceneManager.h"
#include "engine/platform/Application.h"
#include "engine/ui/Text.h"
#include "flow/ChildShip.h"
#include "flow/ConfirmPanel.h"
#include "flow/GameManager.h"
#include "flow/GameSpeedManager.h"
#include "flow/RoundKeeper.h"
#include "flow/RoundRecord.h"
#include "progression/CoinsManager.h"
#include "relics/RelicManager.h"
#include "tests/flow/MainSceneFixture.h"
#include "waves/Base.h"
#include "waves/Monster.h"
#include "waves/MonsterManager.h"

namespace df {
namespace {

using State = GameManager::GameState;

class RoundKeeperTest : public test::MainSceneFixture {
protected:
    void SetUp() override {
        MainSceneFixture::SetUp();
        HistoryManager::openingAnimationShowed = true;  // a player who has been here before
        HistoryManager::SaveData();
        HistoryManager::ResetStaticState();
        Application::systemLanguage = "en";  // the questions are read in English
    }
    void TearDown() override {
        Application::quitRequested = false;
        Application::systemLanguage.clear();
        MainSceneFixture::TearDown();
    }
    void Start() { ASSERT_TRUE(LoadMainScene(2)); }
    // The kept round of Kept(), resumed from the offer.
    void ResumeTheKeptRound() {
        SaveSystem::SaveRoundData(Kept());
        Start();
        ASSERT_NE(ConfirmPanel::Open(), nullptr);
        ConfirmPanel::Open()->Confirm();
    }
    void RealSeconds(float seconds) { Ticks(int(seconds / kFrame + 0.5f)); }

    // After the fifth wave at x4, with gold upgrades, an unlock and relics.
    static RoundData Kept() {
        RoundData round;
        round.waveIndex = 5;
        round.coinCount = 148;
        round.diamondCount = 14;
        round.lifeCurrent = 7.5f;
        round.thisGameSpeedState = int32_t(GameSpeedManager::GameSpeedState::FourTimes);
        round.gunSpeedLevel = 3;
        round.gunDamageLevel = 2;
        round.miningGoldRobotLevel = 1;
        round.weaponGunUnlocked = true;  // as in every game
        round.weaponMissileUnlocked = true;
        round.goldBulletCount = 2;
        round.oldDiamondCount = 1;
        return round;
    }
    static std::string Question() {
        const ConfirmPanel* question = ConfirmPanel::Open();
        return question ? question->titleText->text + " | " + question->messageText->text : "";
    }
    static int32_t SavedDiamonds() {
        const auto saved = SaveSystem::LoadGameData();
        return saved ? saved->motherShipDiamondCount : -1;
    }
};

TEST_F(RoundKeeperTest, AKeptRoundIsOfferedAndResumesAtItsWaveWithItsState) {
    SaveSystem::SaveRoundData(Kept());
    Start();
    EXPECT_EQ(Question(),
              "Resume Your Round? | Your round was kept at the start of wave 6.\nGold: 148 · Diamonds on board: 14");
    EXPECT_EQ(GameManager::instance->thisGameState, State::inSpace) << "nothing moves before the answer";

    ConfirmPanel::Open()->Confirm();
    RoundData resumed = RoundRecord::Capture(false);
    EXPECT_EQ(resumed, Kept()) << "the round as it was, from the levels to the relics and the speed";
    EXPECT_EQ(GameManager::instance->thisGameState, State::playing);
    EXPECT_EQ(ChildShip::instance->thisShipState, ChildShip::ShipState::landed);
    EXPECT_EQ(RelicManager::instance->relicShowerList.size(), 2u);
    EXPECT_EQ(CoinsManager::instance->diamondCount, 14) << "the old diamond pays nothing twice";
    EXPECT_EQ(SaveSystem::LoadRoundData(), resumed);

    // The wave begins after a short countdown, from the kept wave.
    RealSeconds(RoundKeeper::kResumeCountdownSeconds / 4 + 0.2f);
    EXPECT_EQ(MonsterManager::instance->waveIndex, 6);
    EXPECT_NE(SceneManager::activeScene()->FindObjectOfType<Monster>(), nullptr);
    EXPECT_EQ(SaveSystem::LoadRoundData()->waveIndex, 5) << "written as the wave began";
}

TEST_F(RoundKeeperTest, ReturningFromTheOfferDeliversTheCarriedDiamondsAndSavesThem) {
    SaveSystem::SaveRoundData(Kept());
    Start();
    ConfirmPanel::Open()->Cancel();
    EXPECT_FALSE(SaveSystem::LoadRoundData().has_value()) << "the round is over once its diamonds are saved";
    EXPECT_EQ(SavedDiamonds(), 14);
    RealSeconds(3);
    EXPECT_EQ(CoinsManager::instance->motherShipDiamondCount, 14);
    EXPECT_EQ(CoinsManager::instance->diamondCount, 0);
    EXPECT_EQ(CoinsManager::instance->coinCount, 0) << "gold stays on the planet";
    EXPECT_EQ(SavedDiamonds(), 14);
    EXPECT_EQ(GameManager::instance->thisGameState, State::inSpace);
    EXPECT_EQ(DataManager::gunSpeedLevel, 0) << "the gold upgrades are gone";
}

TEST_F(RoundKeeperTest, ARoundThatWasOverHasItsDiamondsDeliveredWithoutAQuestion) {
    RoundData over = Kept();
    over.shipReturning = true;
    SaveSystem::SaveRoundData(over);
    Start();
    EXPECT_EQ(ConfirmPanel::Open(), nullptr);
    EXPECT_EQ(SavedDiamonds(), 14);
    EXPECT_FALSE(SaveSystem::LoadRoundData().has_value());
}

// The player file already holds more deliveries than the round knew: its diamonds were saved.
TEST_F(RoundKeeperTest, ARoundOlderThanTheSavedProgressIsRemovedUnasked) {
    DataManager::motherShipDiamondCount = DataManager::diamondsInventoryCount = 30;
    DataManager::SaveData();
    DataManager::ResetStaticState();
    RoundData old = Kept();
    old.diamondsInventoryCount = 16;
    SaveSystem::SaveRoundData(old);
    Start();
    EXPECT_EQ(ConfirmPanel::Open(), nullptr);
    EXPECT_FALSE(SaveSystem::LoadRoundData().has_value());
    EXPECT_EQ(CoinsManager::instance->motherShipDiamondCount, 30) << "nothing delivered twice";
    EXPECT_TRUE(LogBuffer::Contains("older than the saved progress"));
}

TEST_F(RoundKeeperTest, ADamagedRoundFileIsKeptAsideWithOneLineAndTheGameStartsNormally) {
    test::WriteBytes(File(SaveSystem::kRoundFile), {0x00, 0x01, 0x02, 0x03});
    Start();
    EXPECT_EQ(ConfirmPanel::Open(), nullptr);
    EXPECT_EQ(WarningCount(), 1u);
    size_t aside = 0;
    for (const std::string& name : FolderEntries()) aside += name.starts_with("round.fun.bad-");
    EXPECT_EQ(aside, 1u) << "never deleted";
    EXPECT_FALSE(std::filesystem::exists(File(SaveSystem::kRoundFile)));
    EXPECT_EQ(GameManager::instance->thisGameState, State::inSpace);
}

// Gold buys only up to what the tree sells, and never below what was bought with diamonds.
TEST_F(RoundKeeperTest, ResumedLevelsStayBetweenTheSavedOnesAndTheTreesMaximum) {
    DataManager::gunDamageLevel = 4;
    DataManager::SaveData();
    DataManager::ResetStaticState();
    RoundData round = Kept();
    round.gunSpeedLevel = 99;  // the tree sells 10
    round.gunDamageLevel = 1;  // below the saved 4
    SaveSystem::SaveRoundData(round);
    Start();
    ConfirmPanel::Open()->Confirm();
    EXPECT_EQ(DataManager::gunSpeedLevel, 10);
    EXPECT_EQ(DataManager::gunDamageLevel, 4);
}

TEST_F(RoundKeeperTest, QuittingARoundAsksAndKeepsItAsItStandsBetweenWaves) {
    Application::RequestQuit();
    EXPECT_TRUE(Application::quitRequested) << "in space the game just goes";
    Application::quitRequested = false;

    ResumeTheKeptRound();
    CoinsManager::instance->coinCount = 200;  // earned and kept between waves
    Application::RequestQuit();
    EXPECT_FALSE(Application::quitRequested);
    EXPECT_EQ(Question(), "Quit the Game? | Your round is kept: next time you can resume it from the start of wave 6.");
    ConfirmPanel::Open()->Confirm();
    EXPECT_TRUE(Application::quitRequested);
    EXPECT_EQ(SaveSystem::LoadRoundData()->coinCount, 200);
    EXPECT_EQ(SaveSystem::LoadRoundData()->waveIndex, 5);
}

// During a wave the round comes back from the wave's start: what the wave paid is not kept twice.
TEST_F(RoundKeeperTest, QuittingDuringAWaveKeepsTheRoundAsTheWaveBegan) {
    ResumeTheKeptRound();
    RealSeconds(RoundKeeper::kResumeCountdownSeconds / 4 + 0.2f);
    ASSERT_NE(SceneManager::activeScene()->FindObjectOfType<Monster>(), nullptr);
    CoinsManager::instance->coinCount = 500;
    Application::RequestQuit();
    EXPECT_NE(Question().find("wave 6"), std::string::npos) << Question();
    Application::RequestQuit();  // closing the window again means it
    EXPECT_TRUE(Application::quitRequested);
    EXPECT_EQ(SaveSystem::LoadRoundData()->coinCount, 148);
    EXPECT_EQ(SaveSystem::LoadRoundData()->waveIndex, 5);
}

TEST_F(RoundKeeperTest, CancellingTheQuitPlaysOn) {
    ResumeTheKeptRound();
    Application::RequestQuit();
    ConfirmPanel::Open()->Cancel();
    Ticks(1);
    EXPECT_FALSE(Application::quitRequested);
    EXPECT_EQ(ConfirmPanel::Open(), nullptr);
    EXPECT_GT(Time::timeScale, 0) << "the question held the battle only while it was open";
}

}  // namespace
}  // namespace df
