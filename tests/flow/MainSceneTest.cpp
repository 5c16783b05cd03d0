// The game's scene in process and the executable playing it headless with its state dump.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/core/SceneManager.h"
#include "engine/ui/Text.h"
#include "flow/GameManager.h"
#include "progression/CoinsManager.h"
#include "tests/flow/MainSceneFixture.h"
#include "upgrades/UpgradeTreeManager.h"

namespace df {
namespace {

// One group of tests plays the main scene inside the test process; the other starts the real
// executable through the shell and reads the JSON state it dumps. Both prepare a saved game the
// same way: set the DataManager's static values, save them, then reset the statics, so that
// whatever shows up later must have come from disk. The executable gets a data folder of its own,
// below the folder that receives its dump and its output.
class MainSceneTest : public test::MainSceneFixture {
protected:
    void Play(int frames) { ASSERT_TRUE(LoadMainScene(frames)); }
};

TEST_F(MainSceneTest, AFirstStartRunsCleanAtTheMothershipAndWritesTheOptions) {
    Play(10);
    ASSERT_NE(GameManager::instance, nullptr);
    EXPECT_EQ(GameManager::instance->thisGameState, GameManager::GameState::inSpace);
    // Comparing pointers shows that the manager holds the live tree and not just some tree.
    EXPECT_EQ(GameManager::instance->upgradeTreeManager, UpgradeTreeManager::instance);
    ASSERT_NE(CoinsManager::instance, nullptr);
    EXPECT_EQ(CoinsManager::instance->diamondCountText->text, "0(0)");
    EXPECT_NE(SceneManager::activeScene()->Find("ADCanvas"), nullptr);
    // The opening plays on the very first start; its flag waits for its end.
    EXPECT_EQ(FolderEntries(), (std::vector<std::string>{"options.fun"}));
    EXPECT_EQ(WarningCount(), 0u);
}

TEST_F(MainSceneTest, TheWalletStartsFromTheSavedDiamonds) {
    // The two totals differ, so a mix-up between them would show. The label uses only the first:
    // 75 gives "0(75)", and 120 doesn't appear in it.
    DataManager::motherShipDiamondCount = 75;
    DataManager::diamondsInventoryCount = 120;
    DataManager::SaveData();
    // Without this reset the wallet could take its numbers from memory, and the test would pass
    // with nothing read from the file.
    DataManager::ResetStaticState();
    Play(1);
    EXPECT_EQ(CoinsManager::instance->motherShipDiamondCount, 75);
    EXPECT_EQ(CoinsManager::instance->diamondsInventoryCount, 120);
    EXPECT_EQ(CoinsManager::instance->diamondCountText->text, "0(75)");
}

// The executable's headless run with a data folder of its own.
class HeadlessMainTest : public test::SaveFolderTest {
protected:
    // Runs the executable and waits for it to end. Normal output and errors both go to out.txt,
    // which each run overwrites, so Output() describes the latest run.
    int Run(const std::string& dump) {
        const std::string command = std::string(DEEPFIELD_EXE) + " --headless --scene main --seconds 2 --dump-state " +
                                    (folder / dump).string() + " --data-dir " + (folder / "data").string() + " >" +
                                    (folder / "out.txt").string() + " 2>&1";
        const int status = std::system(command.c_str());
        // A run that didn't exit normally, for example one ended by a signal, gives -1 and so
        // can't pass for exit code 0.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    // Exceptions are turned off in the parser: a missing or broken file gives a discarded value,
    // for which is_object() is false.
    nlohmann::json Dump(const std::string& name) {
        std::ifstream in(folder / name);
        return nlohmann::json::parse(in, nullptr, false);
    }
    std::string Output() {
        std::ifstream in(folder / "out.txt");
        return {std::istreambuf_iterator<char>(in), {}};
    }
};

TEST_F(HeadlessMainTest, TheDumpHoldsTheRegistryTheWalletAndTheOptions) {
    ASSERT_EQ(Run("first.json"), 0) << Output();
    const nlohmann::json first = Dump("first.json");
    ASSERT_TRUE(first.is_object()) << Output();
    EXPECT_EQ(first["game"]["thisGameState"], "inSpace");
    // Comparing the counts catches a stat that was left out of the dump without listing every key
    // here.
    EXPECT_EQ(first["registry"]["stats"].size(), DataManager::StatKeys().size());
    EXPECT_EQ(first["registry"]["stats"]["gunSpeed"]["level"], 0);
    EXPECT_EQ(first["registry"]["stats"]["weaponGun"]["unlocked"], true);
    EXPECT_EQ(first["registry"]["stats"]["weaponLaser"]["unlocked"], false);
    EXPECT_EQ(first["wallet"]["motherShipDiamondCount"], 0);
    EXPECT_EQ(first["options"]["languageIndex"], OptionsManager::kDefaults.languageIndex) << "the tests' locale, zh_CN";
    EXPECT_EQ(first["history"]["openingAnimationShowed"], false) << "the first start is still in its opening";
    EXPECT_TRUE(std::filesystem::exists(folder / "data" / "options.fun")) << "written at the first start";

    // A saved game in the same folder comes back into the registry and the wallet.
    Application::SetPersistentDataPath((folder / "data").string());
    // Starts from the defaults, so the save holds only the values set below on top of them.
    DataManager::ResetStaticState();
    DataManager::teslaTowerSpeedLevel = 2;
    DataManager::gunCountLevel = 3;
    DataManager::weaponLaserUnlocked = true;
    DataManager::motherShipDiamondCount = 640;
    DataManager::diamondsInventoryCount = 1200;
    DataManager::SaveData();
    DataManager::ResetStaticState();
    // The path pointed at the executable's data folder just for the save; now it goes back to the
    // test's own folder.
    Application::SetPersistentDataPath(folder.string());

    ASSERT_EQ(Run("saved.json"), 0) << Output();
    const nlohmann::json saved = Dump("saved.json");
    EXPECT_EQ(saved["registry"]["stats"]["teslaTowerSpeed"]["level"], 2);
    EXPECT_EQ(saved["registry"]["stats"]["gunCount"]["level"], 3);
    EXPECT_EQ(saved["registry"]["stats"]["weaponLaser"]["unlocked"], true);
    EXPECT_EQ(saved["registry"]["motherShipDiamondCount"], 640);
    // The same 640 must arrive twice, in the registry and in the wallet that is filled from it.
    EXPECT_EQ(saved["wallet"]["motherShipDiamondCount"], 640);
    EXPECT_EQ(saved["wallet"]["diamondsInventoryCount"], 1200);
    // The saved totals don't flow into these two counters, which start the run at 0.
    EXPECT_EQ(saved["wallet"]["diamondCount"], 0);
    EXPECT_EQ(saved["wallet"]["coinCount"], 0);
}

}  // namespace
}  // namespace df
