// Finds the game's source assets folder from a test, wherever the test binary is run from.
#pragma once
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <system_error>

// The folder named "assets" that holds "Clips"; empty when none is found.
inline std::filesystem::path TestAssetsDir() {
#ifdef DEEPFIELD_SOURCE_ASSETS
    return DEEPFIELD_SOURCE_ASSETS;
#else
    namespace fs = std::filesystem;
    static const fs::path found = [] {
        std::error_code error;
        // The working directory first, then the executable's own folder: a build folder sits inside the tree.
        for (fs::path dir : {fs::current_path(error), fs::read_symlink("/proc/self/exe", error).parent_path()}) {
            for (; !dir.empty(); dir = dir.parent_path()) {
                if (fs::is_directory(dir / "assets" / "Clips", error)) return dir / "assets";
                if (dir == dir.parent_path()) break;
            }
        }
        return fs::path();
    }();
    return found;
#endif
}

// The whole file as text; empty when it cannot be read.
inline std::string ReadTextFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}
