// The running platform, the persistent data folder, window focus and quitting.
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

    // The player's language as the system names it ("zh-CN", "zh_TW"); empty when not known. The
    // browser build sets it from the browser's language, the desktop game from LocaleLanguage.
    static std::string systemLanguage;
    // The language of the locale, as setlocale would pick it: the first of LC_ALL, LC_MESSAGES and
    // LANG that is set, without its codeset or modifier ("zh_TW.UTF-8" gives "zh_TW").
    static std::string LocaleLanguage();
    // Said after a file in the data folder is written whole; the browser build persists its files then.
    static std::function<void()> onDataWritten;
    static void DataWritten() {
        if (onDataWritten) onDataWritten();
    }

    // The player asks to leave (closing the window, a quit button). A guard that returns true
    // holds the quit: the game asks first and calls Quit itself.
    static void RequestQuit() {
        if (!quitGuard || !quitGuard()) Quit();
    }
    static std::function<bool()> quitGuard;

    static bool hasFocus;       // the window has the keyboard; set by the backend
    static bool developerMode;  // "--dev": test-only keys and panels answer
};

}  // namespace df
