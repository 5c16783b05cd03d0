// Test entry: log lines go to the buffer only, saves and cached art go to fresh temporary folders.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <unistd.h>

#include "engine/platform/Application.h"
#include "engine/platform/Log.h"
#include "engine/resources/Resources.h"

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    // No display and no sound card needed; a developer may still choose others.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    // A first start speaks the locale's language: every headless run of the tests starts in Simplified
    // Chinese, as a game without a locale language once did.
    unsetenv("LC_ALL");
    unsetenv("LC_MESSAGES");
    setenv("LANG", "zh_CN.UTF-8", 1);
    df::LogBuffer::SetEcho(std::getenv("DEEPFIELD_TEST_LOG") != nullptr);
    const auto dataDir = std::filesystem::temp_directory_path() / ("deepfield-test-" + std::to_string(getpid()));
    df::Application::SetPersistentDataPath(dataDir.string());
    // The games the tests start inherit it too.
    setenv("XDG_CACHE_HOME", (dataDir / "cache").c_str(), 1);
    df::Resources::SetRoot(DEEPFIELD_SOURCE_ASSETS);  // set before any test asks, since lookups are remembered
    const int result = RUN_ALL_TESTS();
    std::error_code ignored;
    std::filesystem::remove_all(dataDir, ignored);
    return result;
}
