// Where the game finds its assets: given on the command line, beside a build, or where it was installed.
#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace df {

// The places this build knows of.
struct AssetsLayout {
    std::filesystem::path buildDir;         // the folder the build puts its executables in
    std::filesystem::path sourceAssets;     // the source tree's assets
    std::filesystem::path installedAssets;  // relative to an installed executable's folder
    static AssetsLayout OfThisBuild();
};

// The running executable, whatever argv[0] says (a bare name found on the PATH, a symlink).
std::filesystem::path ExecutablePath(const char* argv0);

// The folders to try, in order. A given folder is the only one. Otherwise: "assets" next to the
// executable, the source tree's assets (only for an executable in this build folder, so an installed
// copy never reads a tree that has moved on since), and the install prefix's share/deepfield.
std::vector<std::filesystem::path> AssetsFolderCandidates(const std::filesystem::path& executable,
                                                          const std::string& given,
                                                          const AssetsLayout& layout = AssetsLayout::OfThisBuild());

// The first candidate that is a folder; none, with one log line, when none is.
std::optional<std::filesystem::path> FindAssetsFolder(const std::filesystem::path& executable, const std::string& given,
                                                      const AssetsLayout& layout = AssetsLayout::OfThisBuild());

}  // namespace df
