/*
 * Builds an ordered list of folders from the executable's path, the command line and the build's
 * layout, then picks the first that is a directory. Failed file system lookups come back as error
 * codes and count as no match.
 */
#include "app/AssetsFolder.h"

#include "engine/platform/Log.h"

namespace df {
namespace fs = std::filesystem;

AssetsLayout AssetsLayout::OfThisBuild() {
    return {DEEPFIELD_BUILD_DIR, DEEPFIELD_SOURCE_ASSETS, DEEPFIELD_INSTALLED_ASSETS};
}

fs::path ExecutablePath(const char* argv0) {
    std::error_code error;
    fs::path path = fs::read_symlink("/proc/self/exe", error);
    // A bare name is resolved against the current folder here, not the PATH, so it may end as an
    // empty path.
    if (error) path = fs::canonical(argv0, error);
    return error ? fs::path() : path;
}

std::vector<fs::path> AssetsFolderCandidates(const fs::path& executable, const std::string& given,
                                             const AssetsLayout& layout) {
    if (!given.empty()) return {given};
    if (executable.empty()) return {};
    const fs::path folder = executable.parent_path();
    std::vector<fs::path> candidates{folder / "assets"};
    std::error_code error;
    // Compares the folders themselves, not their spelling, so a symlinked path to the build folder
    // still matches; an error gives false.
    if (fs::equivalent(folder, layout.buildDir, error)) candidates.push_back(layout.sourceAssets);
    candidates.push_back((folder / layout.installedAssets).lexically_normal());
    return candidates;
}

std::optional<fs::path> FindAssetsFolder(const fs::path& executable, const std::string& given,
                                         const AssetsLayout& layout) {
    const std::vector<fs::path> candidates = AssetsFolderCandidates(executable, given, layout);
    std::error_code error;
    for (const fs::path& candidate : candidates)
        if (fs::is_directory(candidate, error)) return candidate;
    std::string tried;
    for (const fs::path& candidate : candidates) tried += (tried.empty() ? "" : ", ") + candidate.string();
    LogErrorf("no assets folder found (looked in {}); pass --assets DIR", tried.empty() ? "no place" : tried);
    return std::nullopt;
}

}  // namespace df
