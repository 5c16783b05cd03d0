// Lines the game data names by text key: dialogue lines and hint wordings.
#pragma once
#include <string>
#include <string_view>

namespace df {

// The key's text in the current language. A key the table cannot answer logs one line and is
// shown as written, so a line added without its translation is still readable and easy to spot.
std::string LocalisedLine(std::string_view key);

}  // namespace df
