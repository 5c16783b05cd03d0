// Reads the level table "levelsXML" and hands out the wave-content string of a wave index,
// from one of three content columns; plus the authoring tools that write tables for development.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Component.h"

namespace pugi {
class xml_document;
}

namespace df {

class LevelManager : public Component {
public:
    static inline LevelManager* instance = nullptr;

    std::string levelContentName = "levelContent";  // "levelContent", "levelContent2" or "levelContent3"
    bool randomLevelContent = false;

    void Awake() override { instance = this; }
    void Start() override { DrawLevelContent(); }
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }

    // Draws the content column again when random columns are on.
    void DrawLevelContent();
    // The column a uniform draw v in [0, 1] selects.
    static const char* ContentNameForDraw(float v);

    // The content of the first entry whose "levelIndex" text is the index's decimal text; none
    // when no entry matches or there is no table. The table is read again on every call.
    std::optional<std::string> GetCurrentLevelContent(int32_t _levelIndex) const;
    static std::optional<std::string> FindLevelContent(std::string_view levelsXml, std::string_view contentName,
                                                       int32_t levelIndex);

    // Authoring tools; nothing in play calls them. Files go to the persistent data folder.
    static void CreateLevelXML();
    static bool SaveXML(std::string_view assetPath, const pugi::xml_document& xmlDoc);
    static void ReadLevelXML();
};

}  // namespace df
