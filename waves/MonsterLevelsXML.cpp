/*
 * Writes a sample level table of ten entries and logs such a table back, one line for each element
 * inside a level.
 */
#include "waves/MonsterLevelsXML.h"

#include <string>

#include <pugixml.hpp>

#include "engine/platform/Application.h"
#include "engine/platform/Log.h"
#include "waves/LevelManager.h"

namespace df {

namespace {
// The leading slash joins the name to the data path in ReadLevels.
constexpr std::string_view kFile = "/Jsons/LevelsXML.xml";
}

void MonsterLevelsXML::CreateLevelsXML() {
    pugi::xml_document doc;
    pugi::xml_node levels = doc.append_child("levels");
    for (int i = 0; i < 10; ++i) {
        pugi::xml_node level = levels.append_child("level");
        level.append_child("index").text() = i;
        // Placeholder text built from the index: level 3 gets "a_3b_3".
        level.append_child("detail").text() = ("a_" + std::to_string(i) + "b_" + std::to_string(i)).c_str();
    }
    SaveXML(kFile, doc);
}

void MonsterLevelsXML::ReadLevels() {
    pugi::xml_document doc;
    // The load result is also false for a file that does not parse, and that ends here with the
    // same message.
    if (!doc.load_file((Application::persistentDataPath() + std::string(kFile)).c_str())) {
        Log("not file found");
        return;
    }
    for (pugi::xml_node level : doc.child("levels").children())
        for (pugi::xml_node item : level.children())
            if (item.type() == pugi::node_element) Log(std::string(item.name()) + "   " + item.text().get());
}

bool MonsterLevelsXML::SaveXML(std::string_view assetPath, const pugi::xml_document& xDoc) {
    return LevelManager::SaveXML(assetPath, xDoc);
}

}  // namespace df
