// An earlier layout of the level table (an "index" and a "detail" element per level), kept as an
// authoring tool. The game reads neither of its files.
#pragma once
#include <string_view>

#include "engine/core/Component.h"

namespace pugi {
class xml_document;
}

namespace df {

class MonsterLevelsXML : public Component {
public:
    static void CreateLevelsXML();
    static void ReadLevels();
    static bool SaveXML(std::string_view assetPath, const pugi::xml_document& xDoc);
};

}  // namespace df
