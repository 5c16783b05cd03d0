// The player's data folder: one game at a time, and authored files written into it.
#pragma once
#include <string>
#include <string_view>

namespace pugi {
class xml_document;
}

namespace df {

namespace DataFolder {
enum class Claim { claimed, taken, unavailable };

// Takes an advisory lock on the data folder for the rest of the process, so two games never
// write one set of saves, then removes what killed games left behind. taken: another running
// game holds it; unavailable: the folder cannot be made or locked (error says why), and saves
// will fail on their own.
Claim ClaimFolder(std::string& error);
// ClaimFolder with the outcome told in one log line; false only when another game holds the folder.
bool ClaimFolderOrSayWhy();
// Lets go of the lock; a test or a second claim in one process.
void Release();
}  // namespace DataFolder

// relativePath is taken inside the data folder (a leading "/" included); a path that climbs out of it
// with ".." is refused with a log line. False when nothing was written.
bool WriteXmlToDataFolder(std::string_view relativePath, const pugi::xml_document& document);

}  // namespace df
