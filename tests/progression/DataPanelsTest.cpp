/*
 * Runs three data tools against the save files: the dialog that wipes all progress, an object that
 * shows and edits the weapon unlocks, and a hidden input that adds diamonds. The wipe tests load
 * the game's main scene through SceneManager, make some progress, open the dialog and click one of
 * its buttons, then tick a frame so that postponed work is done. The other two fixtures put only
 * the objects they need into the base fixture's scene. Results are read both from the static
 * managers and from SaveSystem, since memory and disk could disagree.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/core/SceneManager.h"
#include "engine/platform/Application.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/InputField.h"
#include "flow/GameManager.h"
#include "progression/CoinsManager.h"
#include "progression/DataManagerShower.h"
#include "progression/DataTestPanel.h"
#include "progression/EmptyDataPanel.h"
#include "scene/MainScene.h"
#include "scene/ProgressionPanels.h"
#include "tests/progression/ProgressionSceneTest.h"

namespace df {
namespace {

// The ceiling of the diamond count, 2147483647. It is also the largest number the panel takes as
// input.
constexpr int32_t kMax = std::numeric_limits<int32_t>::max();

// --- the wipe, on the game's own scene -------------------------------------------------------------

class EmptyDataTest : public test::ProgressionSceneTest {
protected:
    // The base fixture's scene is dropped first, so the main scene loaded here is the one whose
    // managers set the static instances.
    void SetUp() override {
        ProgressionSceneTest::SetUp();
        scene.reset();
        // The builder captures the fixture, so it may run only while the test lives. SetUp
        // registers a new one for each test.
        SceneManager::Register("wipe-test", [this](Scene& s) {
            ++builds;
            BuildMainScene(s);
        });
        // LoadNow runs the builder at once, so builds is 1 when a test body begins.
        ASSERT_TRUE(SceneManager::LoadNow("wipe-test"));
        SceneManager::Tick(kFrame);
    }
    void TearDown() override {
        // The reverse of SetUp: the scene loaded there goes first, then whatever the base fixture
        // set up.
        SceneManager::Unload();
        ProgressionSceneTest::TearDown();
    }
    // Some progress in every file.
    void Play() {
        CoinsManager::instance->AddTestDiamondPermanent(500);
        DataManager::UpgradeLevel("gunDamage");
        DataManager::UpgradeLevel("weaponLaser");
        DataManager::SaveData();
        // These flags are plain statics and reach the file only through the SaveData below. The
        // two option calls after it need no such step, as they save by themselves.
        HistoryManager::openingAnimationShowed = HistoryManager::tipLaunchShipShowed = true;
        HistoryManager::SaveData();
        OptionsManager::instance->AudioValueSliderChange(0.2f);
        OptionsManager::instance->LanguageButtonClick(0);
    }
    // Looks in the active scene, because the fixture's own scene is empty here. The result is null
    // when no dialog came up, so callers assert on it first.
    EmptyDataPanel* OpenDialog() {
        OptionsManager::instance->EmptyDataButtonClick();
        return SceneManager::activeScene()->FindObjectOfType<EmptyDataPanel>();
    }
    // Finds a button by the name of its object. A missing one is reported with ADD_FAILURE, since
    // the ASSERT macros cannot be used in a function that returns a value.
    Button* DialogButton(EmptyDataPanel* dialog, std::string_view name) {
        for (Button* button : dialog->gameObject().GetComponentsInChildren<Button>())
            if (button->gameObject().name == name) return button;
        ADD_FAILURE() << "no button " << name;
        return nullptr;
    }

    // Runs of the scene builder: 1 after SetUp, 2 once a reload has happened.
    int builds = 0;
};

TEST_F(EmptyDataTest, ConfirmingWipesEveryFileAndStartsTheSceneAfresh) {
    Play();
    SaveSystem::SaveRoundData(RoundData{.waveIndex = 5, .coinCount = 90});  // a round kept from before
    EmptyDataPanel* dialog = OpenDialog();
    ASSERT_NE(dialog, nullptr);
    // The button belongs to the scene about to be replaced. A reload inside its own callback would
    // destroy it while it is still running, so the click only asks for one.
    DialogButton(dialog, "confirmButton")->onClick.Invoke();
    EXPECT_EQ(builds, 1) << "the reload waits for the end of the frame";
    SceneManager::Tick(kFrame);
    EXPECT_EQ(builds, 2);
    // Gives the new scene a frame of its own, so the checks below also catch a fresh scene that
    // writes old values back.
    SceneManager::Tick(kFrame);

    GameData wiped;
    // The gun is unlocked even in an empty game, so the expected record is the default one plus
    // this flag.
    wiped.weaponGunUnlocked = true;
    // The fresh scene is a first start again: it replays the opening, which is not yet seen.
    const HistoryData freshHistory;
    EXPECT_EQ(SaveSystem::LoadGameData(), wiped);
    EXPECT_EQ(SaveSystem::LoadHistoryData(), freshHistory);
    // Compared with FreshOptions and not with kDefaults, because the language of a first start
    // follows the system.
    EXPECT_EQ(SaveSystem::LoadOptionsData(), OptionsManager::FreshOptions());
    EXPECT_FALSE(SaveSystem::LoadRoundData().has_value()) << "the kept round went with the progress";
    EXPECT_EQ(DataManager::CurrentGameData(), wiped);
    EXPECT_EQ(HistoryManager::CurrentHistoryData(), freshHistory);
    EXPECT_EQ(OptionsManager::CurrentOptionsData(), OptionsManager::FreshOptions());
    // The manager of the old scene is gone, so this pointer must have been set again by the new
    // one.
    ASSERT_NE(CoinsManager::instance, nullptr);
    EXPECT_EQ(CoinsManager::instance->motherShipDiamondCount, 0);
    EXPECT_EQ(CoinsManager::instance->diamondsInventoryCount, 0);
    EXPECT_EQ(SceneManager::activeScene()->FindObjectOfType<EmptyDataPanel>(), nullptr);
}

TEST_F(EmptyDataTest, CancellingOnlyClosesTheDialog) {
    Play();
    const GameData played = DataManager::CurrentGameData();
    EmptyDataPanel* dialog = OpenDialog();
    ASSERT_NE(dialog, nullptr);
    DialogButton(dialog, "cancelButton")->onClick.Invoke();
    // A frame passes before the search, so a removal postponed to the end of the frame counts too.
    SceneManager::Tick(kFrame);
    EXPECT_EQ(SceneManager::activeScene()->FindObjectOfType<EmptyDataPanel>(), nullptr);
    EXPECT_EQ(builds, 1);
    EXPECT_EQ(SaveSystem::LoadGameData(), played);
    EXPECT_TRUE(HistoryManager::openingAnimationShowed);
}

// --- the debug data tool ---------------------------------------------------------------------------

class DataManagerShowerTest : public test::ProgressionSceneTest {};

TEST_F(DataManagerShowerTest, LoadShowsTheSavedUnlocksAndSaveWritesTheEditedOnes) {
    auto* shower = Make<DataManagerShower>("DataManagerShower");
    EXPECT_EQ(DataManagerShower::instance, shower);
    DataManager::weaponMissileUnlocked = DataManager::weaponTeslaTowerUnlocked = true;
    DataManager::SaveData();
    // Clears the memory, so that what LoadData shows can only come from the file.
    DataManager::ResetStaticState();

    shower->LoadData();
    // Nobody unlocked the gun above; it comes with every loaded game.
    EXPECT_TRUE(shower->weaponGunUnlocked);
    EXPECT_TRUE(shower->weaponMissileUnlocked);
    EXPECT_FALSE(shower->weaponLaserUnlocked);
    EXPECT_FALSE(shower->weaponLightningUnlocked);
    EXPECT_TRUE(shower->weaponTeslaTowerUnlocked);
    EXPECT_TRUE(DataManager::weaponMissileUnlocked) << "the registry is loaded too";

    // One flag goes from true to false and one from false to true, so a save that could only add
    // unlocks would fail. The edits are made on the shower's fields and must reach both
    // DataManager and the file.
    shower->weaponTeslaTowerUnlocked = false;
    shower->weaponLaserUnlocked = true;
    shower->SaveData();
    const auto saved = SaveSystem::LoadGameData();
    ASSERT_TRUE(saved.has_value());
    EXPECT_TRUE(saved->weaponLaserUnlocked);
    EXPECT_FALSE(saved->weaponTeslaTowerUnlocked);
    EXPECT_TRUE(DataManager::weaponLaserUnlocked);
}

// --- the hidden diamond input ------------------------------------------------------------------------

class DataTestPanelTest : public test::ProgressionSceneTest {
protected:
    void SetUp() override {
        ProgressionSceneTest::SetUp();
        Application::developerMode = true;
        GameObject* canvas = scene->CreateGameObject("MainCanvas");
        canvas->AddComponent<Canvas>();
        wallet = Make<CoinsManager>("CoinsManager");
        panel = BuildDataTestPanel(canvas->transform());
        // The panel gets a frame to start up before a test presses a key.
        Frames(1);
    }
    void TearDown() override {
        // The flag is static and would carry over into later tests.
        Application::developerMode = false;
        ProgressionSceneTest::TearDown();
    }
    // Return to open, the text typed, Return to submit.
    void Enter(const std::string& text) {
        PressKey(Key::Return);
        EXPECT_TRUE(panel->show);
        // Scale is what shows and hides the panel: one when open, zero when closed.
        EXPECT_EQ(panel->transform().localScale(), Vec3::one());
        EXPECT_TRUE(panel->inputField->isFocused());
        Input::FeedText(text);
        // The typed text is taken up during a frame, so one has to pass before Return submits it.
        Frames(1);
        PressKey(Key::Return);
        EXPECT_FALSE(panel->show);
        EXPECT_EQ(panel->transform().localScale(), Vec3::zero());
        EXPECT_FALSE(panel->inputField->isFocused());
        EXPECT_EQ(panel->inputField->text(), "") << "the input is cleared for the next time";
    }
    // The diamond count on disk. Without a file it is 0, so "never saved" and "saved as nothing"
    // read the same.
    int32_t Stored() const {
        const auto saved = SaveSystem::LoadGameData();
        return saved ? saved->motherShipDiamondCount : 0;
    }

    CoinsManager* wallet = nullptr;
    DataTestPanel* panel = nullptr;
};

TEST_F(DataTestPanelTest, StartsHidden) {
    EXPECT_FALSE(panel->show);
    EXPECT_EQ(panel->transform().localScale(), Vec3::zero());
}

TEST_F(DataTestPanelTest, OutsideADeveloperRunReturnNeitherOpensNorAdds) {
    // Switched off after the panel was built, so this holds only if the panel looks at the flag
    // when the key is pressed.
    Application::developerMode = false;
    // The keys are sent by hand because Enter expects the panel to open.
    PressKey(Key::Return);
    Input::FeedText("250");
    Frames(1);
    PressKey(Key::Return);
    EXPECT_FALSE(panel->show);
    EXPECT_EQ(panel->transform().localScale(), Vec3::zero());
    EXPECT_EQ(wallet->motherShipDiamondCount, 0);
    EXPECT_EQ(Stored(), 0);
}

TEST_F(DataTestPanelTest, OnlyADecimalCountThatFitsAddsDiamonds) {
    struct Case {
        const char* text;
        int32_t added;
        size_t warnings;
    };
    // Only plain digits count, so a letter, a sign or a space adds nothing and gives no warning,
    // while "0007" is 7. The last two are all digits but too large: 2147483648 is one above the
    // int32_t maximum, and the twenty digits would not fit 64 bits either. Those are refused with
    // a warning.
    const Case cases[] = {
        {"250", 250, 0}, {"25a", 0, 0}, {"", 0, 0}, {"-5", 0, 0}, {" 12", 0, 0}, {"0007", 7, 0},
        {"2147483648", 0, 1}, {"99999999999999999999", 0, 1},
    };
    for (const auto& [text, added, warnings] : cases) {
        // The wallet is not emptied between cases, so the difference is checked: after 250 and
        // 0007 it holds 257.
        const int32_t before = wallet->motherShipDiamondCount;
        LogBuffer::Clear();
        Enter(text);
        EXPECT_EQ(wallet->motherShipDiamondCount - before, added) << '"' << text << '"';
        EXPECT_EQ(wallet->diamondsInventoryCount, wallet->motherShipDiamondCount) << '"' << text << '"';
        EXPECT_EQ(WarningCount(), warnings) << '"' << text << '"';
        if (added > 0) {
            EXPECT_EQ(Stored(), wallet->motherShipDiamondCount) << "saved at once";
        }
        // The empty case is left out, as searching a log for an empty text proves nothing.
        if (*text) {
            EXPECT_TRUE(LogBuffer::Contains(text)) << "the text goes to the log";
        }
    }
}

TEST_F(DataTestPanelTest, TheLargestCountIsAcceptedAndTheStoreSaturates) {
    Enter("2147483647");
    EXPECT_EQ(wallet->motherShipDiamondCount, kMax);
    // A plain addition would overflow int32_t here; the count has to stay at the maximum, in
    // memory and on disk.
    Enter("5");
    EXPECT_EQ(wallet->motherShipDiamondCount, kMax);
    EXPECT_EQ(Stored(), kMax);
}

TEST_F(DataTestPanelTest, KeypadEnterSubmitsLikeReturn) {
    PressKey(Key::Return);
    Input::FeedText("40");
    Frames(1);
    // Enter is not used because it submits with Return. The keypad key is tried only for
    // submitting, not for opening.
    PressKey(Key::KeypadEnter);
    EXPECT_FALSE(panel->show);
    EXPECT_EQ(wallet->motherShipDiamondCount, 40);
}

}  // namespace
}  // namespace df
