/*
 * Guards the data folder with a lock held by an open descriptor and writes XML documents beneath
 * it. ClaimFolder locks first and tidies up afterwards, and ClaimFolderOrSayWhy turns its outcome
 * into a log line and a decision to start or not. Writing does not check for the lock, so a game
 * should make its claim before it saves.
 */
#include "engine/platform/DataFolder.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <sstream>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <pugixml.hpp>

#include "engine/platform/Application.h"
#include "engine/platform/Log.h"
#include "engine/platform/SafeFile.h"

namespace df {
namespace {

// The descriptor that carries the lock, or -1 for none. It must stay open for as long as the claim
// is meant to last.
int lockedFolder = -1;

bool StaysInside(const std::filesystem::path& relativePath) {
    // Compares whole path parts, so a name such as "a..b" passes, while "maps/../x" is refused
    // even though it would end up inside.
    for (const auto& part : relativePath)
        if (part == "..") return false;
    return true;
}

}  // namespace

DataFolder::Claim DataFolder::ClaimFolder(std::string& error) {
    // flock treats two separate opens of a folder as rivals even within one process, so an earlier
    // claim would make this one report taken.
    Release();
    const std::string& folder = Application::persistentDataPath();
    // O_CLOEXEC keeps a program started by the game from inheriting the descriptor, which would
    // hold the lock after the game has ended.
    const int fd = folder.empty() ? -1 : ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        error = folder.empty() ? "there is no data folder" : std::strerror(errno);
        return Claim::unavailable;
    }
    // LOCK_NB makes a held lock fail at once with EWOULDBLOCK instead of waiting for the other
    // game to finish.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // close may overwrite errno, so the reason is kept first.
        const int reason = errno;
        ::close(fd);
        error = std::strerror(reason);
        return reason == EWOULDBLOCK ? Claim::taken : Claim::unavailable;
    }
    lockedFolder = fd;
    // Must come after the lock: before it, these temporaries could belong to a running game that
    // is in the middle of a save.
    if (const int removed = SafeFile::RemoveStaleTemporaries(folder))
        Logf("removed {} unfinished save file{} left by a game that was stopped", removed, removed == 1 ? "" : "s");
    return Claim::claimed;
}

bool DataFolder::ClaimFolderOrSayWhy() {
    std::string error;
    switch (ClaimFolder(error)) {
        case Claim::claimed: return true;
        case Claim::taken:
            LogErrorf("another game is already using the data folder {}; close it first, or give this one its own "
                      "--data-dir", Application::persistentDataPath());
            return false;
        case Claim::unavailable:
            LogWarningf("cannot take the data folder {} for this game ({}); carrying on", Application::persistentDataPath(), error);
            // A folder that cannot be locked does not stop the game; only one held by another game
            // does.
            return true;
    }
    return true;
}

void DataFolder::Release() {
    // Closing the descriptor drops the lock. Calling this without a claim does nothing.
    if (lockedFolder >= 0) ::close(lockedFolder);
    lockedFolder = -1;
}

bool WriteXmlToDataFolder(std::string_view relativePath, const pugi::xml_document& document) {
    const std::string& folder = Application::persistentDataPath();
    if (folder.empty()) return false;
    // Strips the root, so "/maps/a.xml" becomes "maps/a.xml". Joining an absolute path with /
    // would discard the folder and use that path alone.
    const std::filesystem::path inside = std::filesystem::path(relativePath).relative_path();
    if (!StaysInside(inside)) {
        LogWarningf("\"{}\" leaves the data folder; not written", relativePath);
        return false;
    }
    const std::filesystem::path file = std::filesystem::path(folder) / inside;
    // The document is turned into text in memory first, so the file is handed over as one complete
    // block of bytes.
    std::ostringstream text;
    document.save(text);
    const std::string bytes = text.str();
    std::string error;
    if (!SafeFile::Write(file.string(), {reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()}, error)) {
        LogWarningf("cannot write \"{}\": {}", file.string(), error);
        return false;
    }
    return true;
}

}  // namespace df
