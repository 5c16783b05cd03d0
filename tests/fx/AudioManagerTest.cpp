// Clips by name: single clips from two folders, clip families drawn at random, the player's volume.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string_view>

#include "fx/AudioManager.h"
#include "tests/fx/FxFixture.h"

namespace df::test {
namespace {

namespace fs = std::filesystem;

// Plays clips by name through AudioManager and reads what reached the recorded list of played
// sounds: which clip, how loud and whether looped. Most tests use the game's own assets. Those
// that need unusual folders call MakeAssets first, which writes a small tree, points Resources at
// it and leaves the destructor to delete it.
struct AudioManagerTest : FxTest {
    // An assets folder of our own, for clip layouts the game's assets do not have.
    fs::path MakeAssets(std::initializer_list<std::string_view> clipPaths,
                        std::initializer_list<std::string_view> folders = {}) {
        // The process id and the test's name make the folder unique, so test runs side by side do
        // not write into or delete each other's files.
        const fs::path root =
            fs::temp_directory_path() / ("deepfield-fx-" + std::to_string(getpid()) + "-" +
                                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // One real clip's XML is copied into every made file, so the layouts differ only in names
        // and folders.
        const std::string preset = ReadTextFile(TestAssetsDir() / "Clips" / "gold.xml");
        for (std::string_view path : clipPaths) {
            const fs::path file = root / (std::string(path) + ".xml");
            // An output stream does not create missing folders, so they have to exist before the
            // file is opened.
            fs::create_directories(file.parent_path());
            std::ofstream(file) << preset;
        }
        for (std::string_view folder : folders) fs::create_directories(root / folder);
        Resources::SetRoot(root);
        made = root;
        return root;
    }
    ~AudioManagerTest() override {
        // The overload with an error code reports failure without throwing a filesystem error,
        // which would end the program if it left a destructor. An empty path means that no folder
        // was made.
        std::error_code ignored;
        if (!made.empty()) fs::remove_all(made, ignored);
    }

    fs::path made;
};

TEST_F(AudioManagerTest, EverySingleClipPlaysOnceAtThePlayersVolume) {
    OptionsManager::audioVolumeValue = 0.6f;
    for (std::string_view name : {"childShipSlowDown", "dialogue", "gold", "diamond", "showUpgrade", "hideUpgrade",
                                  "rootContainer", "upgradeCompleted", "upgradeFail"}) {
        // The list is emptied for each name, so the count of one belongs to this clip alone.
        audio->played.clear();
        AudioManager::PlayClip(name);
        ASSERT_EQ(audio->played.size(), 1u) << name;
        EXPECT_EQ(audio->played[0].clip, name);
        EXPECT_FLOAT_EQ(audio->played[0].volume, 0.6f) << name;
        EXPECT_FALSE(audio->played[0].loop) << name;
    }
    EXPECT_TRUE(LogBuffer::Lines().empty());
}

TEST_F(AudioManagerTest, FamiliesPlayOneVariantAtThePlayersVolumeTimesTheirFactor) {
    struct Case {
        std::string_view family;
        float volume, heard;  // at a player's volume of 0.6
    };
    OptionsManager::audioVolumeValue = 0.6f;
    // The two volumes multiply: 0.6 * 0.75 = 0.45 and 0.6 * 0.5 = 0.3.
    for (auto [family, volume, heard] : {Case{"baseHitted", 0.75f, 0.45f}, Case{"monsterDeadBody", 0.5f, 0.3f}}) {
        std::set<std::string> variants;
        for (const AudioClip* clip : Resources::LoadAllClips("Clips/" + std::string(family)))
            variants.insert(clip->name);
        ASSERT_FALSE(variants.empty()) << family;
        audio->played.clear();
        AudioManager::PlayClips(family, volume);
        ASSERT_EQ(audio->played.size(), 1u) << family;
        EXPECT_TRUE(variants.contains(audio->played[0].clip)) << audio->played[0].clip;
        EXPECT_NEAR(audio->played[0].volume, heard, 1e-6f) << family;
    }
}

TEST_F(AudioManagerTest, AFamilyWithoutAFactorPlaysAtThreeQuarters) {
    OptionsManager::audioVolumeValue = 0.6f;
    // With the factor left out, 0.6 comes out as 0.45, the same as with an explicit 0.75.
    AudioManager::PlayClips("baseHitted");
    ASSERT_EQ(audio->played.size(), 1u);
    EXPECT_NEAR(audio->played[0].volume, 0.45f, 1e-6f);
}

TEST_F(AudioManagerTest, EveryVariantOfAFamilyGetsItsTurn) {
    const size_t variants = Resources::LoadAllClips("Clips/monsterDeadBody").size();
    std::set<std::string> heard;
    // The draw is random, so the test relies on enough tries. With five equally likely variants,
    // for example, the chance of missing one in 100 draws is about one in a billion.
    for (int i = 0; i < 100; ++i) AudioManager::PlayClips("monsterDeadBody", 0.5f);
    for (const auto& played : audio->played) heard.insert(played.clip);
    EXPECT_EQ(heard.size(), variants);
}

TEST_F(AudioManagerTest, ANameInNeitherFolderPlaysNothingAndLogsNothing) {
    AudioManager::PlayClip("noSuchClip");
    AudioManager::PlayClip("noSuchClip");
    EXPECT_TRUE(audio->played.empty());
    EXPECT_TRUE(LogBuffer::Lines().empty());
}

TEST_F(AudioManagerTest, ANameInBothFoldersPlaysBothAndOneInSoundsOnlyPlaysToo) {
    // A clip found in one folder must not end the search, so the twin is heard twice; nor may a
    // miss in Clips keep Sounds from being tried.
    MakeAssets({"Clips/twinClip", "Sounds/twinClip", "Sounds/soundsOnlyClip"});
    AudioManager::PlayClip("twinClip");
    EXPECT_EQ(audio->played.size(), 2u);
    audio->played.clear();
    AudioManager::PlayClip("soundsOnlyClip");
    EXPECT_EQ(audio->played.size(), 1u);
}

TEST_F(AudioManagerTest, AnEmptyFamilyFolderPlaysNothingAndSaysSo) {
    MakeAssets({}, {"Clips/emptyFamily"});
    AudioManager::PlayClips("emptyFamily", 0.5f);
    // The second call is there for the log: the empty folder is reported once, not at each call.
    AudioManager::PlayClips("emptyFamily", 0.5f);
    EXPECT_TRUE(audio->played.empty());
    EXPECT_EQ(LogBuffer::Lines().size(), 1u);
}

TEST_F(AudioManagerTest, TheEffectsOptionDoesNotSilenceClips) {
    // Clips follow the volume value alone, so both calls are still heard with the effects option
    // off.
    OptionsManager::effectOn = false;
    AudioManager::PlayClip("upgradeFail");
    AudioManager::PlayClips("baseHitted", 0.75f);
    EXPECT_EQ(audio->played.size(), 2u);
}

}  // namespace
}  // namespace df::test
