// The language table "LanguageXML" and the current language: every fixed text the interface
// shows is looked up here by key, in "english", "chinese" or "chineseTraditional".
#pragma once
#include <array>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include <fmt/format.h>

#include "engine/core/Component.h"

namespace pugi {
class xml_document;
}

namespace df {

// The parsed table. A key may appear in several entries and an entry may lack a language:
// the text of a key and language is that of the first entry, in document order, holding a
// child of that language, and of its first such child.
class LanguageTable {
public:
    // A table that cannot be read, or has no root "texts", logs one line and is empty.
    static LanguageTable Parse(std::string_view xml, std::string_view source);
    // None when no entry of the key holds that language.
    const std::string* Find(std::string_view key, std::string_view language) const;
    bool empty() const { return texts_.empty(); }

private:
    using Languages = std::map<std::string, std::string, std::less<>>;
    std::map<std::string, Languages, std::less<>> texts_;
};

class LanguageManager : public Component {
public:
    static inline LanguageManager* instance = nullptr;

    // Options index 0, 1, 2 to language name.
    static constexpr std::array<std::string_view, 3> languageNames = {"english", "chinese", "chineseTraditional"};
    static constexpr std::string_view kStartLanguage = "chinese";
    // The language every GetText(key) answers in; changed only by GetLanguage.
    static inline std::string currentLanguage{kStartLanguage};

    void Awake() override { instance = this; }
    void Start() override { GetLanguage(); }
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }

    // The text of the key in the current language; empty when the table has none.
    static std::string GetText(std::string_view textKey);
    static std::string GetText(std::string_view textKey, std::string_view language);
    // The text of the key with its "{}" places filled in order; a text whose places do not fit
    // the values is shown as it stands, with one log line.
    template <typename... Args>
    static std::string FormatText(std::string_view textKey, const Args&... args) {
        return FormatStored(textKey, fmt::make_format_args(args...));
    }
    // Takes the language from the options' languageIndex; an index outside 0 to 2 keeps the current one.
    static void GetLanguage();

    // Authoring tools, with no caller in the game. They write into the persistent data folder only.
    static void CreateXMLNew();
    // relativePath starts with "/" and stays inside the data folder; false when nothing was written.
    static bool SaveXML(std::string_view relativePath, const pugi::xml_document& xmlDoc);
    static void ReadXML();
    static std::string GetTextTest();

    // Tests: a table of their own in place of the asset, and the state at program start back
    // (start language, the asset's table read again at the next lookup).
    static void UseTable(std::string_view xml);
    static void ResetStaticState();

private:
    static std::string FormatStored(std::string_view textKey, fmt::format_args args);
};

}  // namespace df
