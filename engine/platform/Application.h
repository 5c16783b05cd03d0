// The running platform, the persistent data folder and quitting.
#pragma once
#include <functional>
#include <string>

namespace df {

enum class RuntimePlatform { desktop, android };

class Application {
public:
    static RuntimePlatform platform;
    // Folder for save files; created when first asked for. Empty when it cannot be made.
    static const std::string& persistentDataPath();
    // Overrides the folder ("--data-dir"); tests point it at a temporary folder.
    static void SetPersistentDataPath(std::string path);
    static void Quit() { quitRequested = true; }
    static bool quitRequested;

    // The player's language as the system names it ("zh-CN"); empty when not known. The browser
    // build sets it from the browser's language.
    static std::string systemLanguage;
    // Said after a file in the data folder is written whole; the browser build persists its files then.
    static std::function<void()> onDataWritten;
    static void DataWritten() {
        if (onDataWritten) onDataWritten();
    }
};

}  // namespace df
