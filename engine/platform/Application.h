// The running platform, the persistent data folder and quitting.
#pragma once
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
};

}  // namespace df
