// Writing authored files into the player's data folder, never into the installed assets.
#pragma once
#include <string_view>

namespace pugi {
class xml_document;
}

namespace df {

// relativePath is taken inside the data folder (a leading "/" included); a path that climbs out of it
// with ".." is refused with a log line. False when nothing was written.
bool WriteXmlToDataFolder(std::string_view relativePath, const pugi::xml_document& document);

}  // namespace df
