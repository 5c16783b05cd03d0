// Where the executable looks for its assets: beside a build, in the tree, where it was installed.
#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

#include "app/AssetsFolder.h"
#include "engine/platform/Log.h"

namespace {

namespace fs = std::filesystem;
using df::AssetsLayout;

// A build folder, a source tree and an install prefix side by side in a fresh folder.
struct AssetsFolderTest : ::testing::Test {
    // The process id keeps test processes running at once out of each other's folders. The members
    // below are built from this one, so it must stay declared first.
    fs::path root = fs::temp_directory_path() / ("deepfield-assets-" + std::to_string(::getpid()));
    fs::path build = root / "build", installed = root / "prefix" / "bin" / "deepfield";
    // The last entry is relative to the folder of the executable: from root/build it leads to
    // root/share/deepfield, from root/prefix/bin to root/prefix/share/deepfield.
    AssetsLayout layout{build, root / "src" / "assets", "../share/deepfield"};

    AssetsFolderTest() {
        // Of the candidate folders just the source tree's assets is made here. The tests create
        // the others when they need them, so they can watch the choice change.
        for (const fs::path& folder : {build, root / "src" / "assets", root / "prefix" / "bin"})
            fs::create_directories(folder);
        df::LogBuffer::Clear();
    }
    ~AssetsFolderTest() override { fs::remove_all(root); }

    std::optional<fs::path> Find(const fs::path& executable, const std::string& given = "") {
        return df::FindAssetsFolder(executable, given, layout);
    }
};

TEST_F(AssetsFolderTest, CandidatesComeInOrderAndOnlyABuildLooksInTheTree) {
    struct Case {
        const char* what;
        fs::path executable;
        std::string given;
        std::vector<fs::path> expected;
    };
    // The executable's folder decides the case: inside layout's build folder the source tree is a
    // candidate, elsewhere it is left out. A given folder replaces the whole list, and an empty
    // executable path yields an empty one.
    const Case cases[] = {
        {"a build", build / "deepfield", "", {build / "assets", layout.sourceAssets, root / "share" / "deepfield"}},
        {"an installed copy", installed, "", {root / "prefix" / "bin" / "assets", root / "prefix" / "share" / "deepfield"}},
        {"--assets wins alone", build / "deepfield", "mine", {"mine"}},
        {"an unknown executable", "", "", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(df::AssetsFolderCandidates(c.executable, c.given, layout), c.expected) << c.what;
}

TEST_F(AssetsFolderTest, TheFirstFolderThatExistsIsTaken) {
    // Neither build/assets nor the shared folder exists yet, so the search passes over the first
    // candidate and stops at the source tree.
    EXPECT_EQ(Find(build / "deepfield"), layout.sourceAssets);
    fs::create_directories(build / "assets");
    EXPECT_EQ(Find(build / "deepfield"), build / "assets") << "beside the executable comes before the tree";

    // The source tree's assets folder does exist at this point, so an empty result shows that it
    // was not considered.
    EXPECT_EQ(Find(installed), std::nullopt) << "an installed copy never falls back to the tree";
    EXPECT_TRUE(df::LogBuffer::Contains((root / "prefix" / "share" / "deepfield").string())) << "the log names where it looked";
    // Creating the missing folder turns the same call from a failure into a success, so the result
    // is not remembered between calls.
    fs::create_directories(root / "prefix" / "share" / "deepfield");
    EXPECT_EQ(Find(installed), root / "prefix" / "share" / "deepfield");
}

TEST_F(AssetsFolderTest, AGivenFolderThatIsMissingIsNotReplacedByAnother) {
    // The source tree would have served this build executable, as the test above shows, yet a
    // wrong path given by the user ends the search.
    EXPECT_EQ(Find(build / "deepfield", (root / "missing").string()), std::nullopt);
    EXPECT_TRUE(df::LogBuffer::Contains("missing"));
}

TEST(ExecutablePath, IsTheRunningFileWhateverArgvZeroSays) {
    // The menu starts the game by bare name through the PATH, which names no file in the working folder.
    const fs::path path = df::ExecutablePath("deepfield");
    EXPECT_TRUE(path.is_absolute()) << path;
    EXPECT_TRUE(fs::is_regular_file(path)) << path;
    // This ties the test to the file name of the test binary; renaming that target means changing
    // the name here.
    EXPECT_EQ(path.filename(), "deepfield_tests");
}

}  // namespace
