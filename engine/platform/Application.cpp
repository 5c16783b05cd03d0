/*
 * Holds the process-wide application state and works out two things from the environment: where
 * player data goes and which language the locale names. The data folder is settled on first use,
 * so an override given before then means the default folder is never created. The state is plain
 * static data without locking.
 */
#include "engine/platform/Application.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "engine/platform/Log.h"

namespace df {

RuntimePlatform Application::platform = RuntimePlatform::desktop;
bool Application::quitRequested = false;
std::string Application::systemLanguage;
std::function<void()> Application::onDataWritten;
std::function<bool()> Application::quitGuard;
bool Application::hasFocus = true;
bool Application::developerMode = false;

namespace {
std::string dataPath;
// True once the current dataPath has been through folder creation; a new path clears it.
bool dataPathReady = false;

std::string DefaultDataPath() {
    // A variable set to an empty string counts as unset, here and in LocaleLanguage.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/deepfield";
    if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/deepfield";
    // With neither variable set, the folder is relative to the working directory.
    return "deepfield-data";
}
}  // namespace

std::string Application::LocaleLanguage() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* value = std::getenv(variable); value && *value) {
            const std::string locale = value;
            // Without a "." or "@" the search gives npos and substr keeps the whole value.
            return locale.substr(0, locale.find_first_of(".@"));
        }
    return {};
}

const std::string& Application::persistentDataPath() {
    if (!dataPathReady) {
        if (dataPath.empty()) dataPath = DefaultDataPath();
        std::error_code error;
        // The error_code form reports failure without throwing, and an existing folder is no
        // error.
        std::filesystem::create_directories(dataPath, error);
        if (error) LogWarningf("cannot create data folder {}: {}", dataPath, error.message());
        // Set after a failure as well, so creation is tried and the warning logged once per path,
        // not on every call.
        dataPathReady = true;
    }
    return dataPath;
}

void Application::SetPersistentDataPath(std::string path) {
    dataPath = std::move(path);
    // Makes the next request create the new folder. An empty path brings back the default.
    dataPathReady = false;
}

}  // namespace df
