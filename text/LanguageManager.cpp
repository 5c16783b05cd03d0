/*
 * Answers text lookups by key and language from one table shared through static state. The first
 * lookup parses the asset into that table, and later ones read it until a test replaces or resets
 * it. Lookups without an explicit language use currentLanguage, which GetLanguage takes from the
 * options. Missing texts come back empty, leaving any fallback to the caller. The authoring
 * functions build a separate document and do not touch the table.
 */
#include "text/LanguageManager.h"

#include <cstdint>
#include <memory>

#include <pugixml.hpp>

#include "engine/platform/DataFolder.h"
#include "engine/platform/Log.h"
#include "engine/resources/Resources.h"
#include "progression/OptionsManager.h"

namespace df {

namespace {
constexpr std::string_view kTableResource = "LanguageXML";
constexpr std::string_view kStarterTableFile = "/StreamAssets/LanguageXML.xml";

// The asset never changes while the game runs, so it is parsed at the first lookup and kept.
std::unique_ptr<LanguageTable> table;

// A missing asset produces an empty table that is kept like any other, so loading is not tried
// again until a reset.
const LanguageTable& Table() {
    if (!table) {
        const TextAsset* asset = Resources::LoadText(kTableResource);
        table = std::make_unique<LanguageTable>(asset ? LanguageTable::Parse(asset->text, kTableResource)
                                                      : LanguageTable());
    }
    return *table;
}

// All character data below the element, as the element's text content.
void AppendTextContent(pugi::xml_node node, std::string& out) {
    // Recurses in document order, so styled text keeps its words: "Go " followed by a nested
    // element holding "now" gives "Go now".
    for (pugi::xml_node child : node.children()) {
        if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata) out += child.value();
        else if (child.type() == pugi::node_element) AppendTextContent(child, out);
    }
}

// The root "texts" must already be in the document, or there is nothing to attach the entry to.
void AddEntry(pugi::xml_document& doc, const char* key, const char* english, const char* chinese) {
    pugi::xml_node entry = doc.child("texts").append_child("singleText");
    entry.append_attribute("key") = key;
    entry.append_child("english").text() = english;
    entry.append_child("chinese").text() = chinese;
}
}  // namespace

LanguageTable LanguageTable::Parse(std::string_view xml, std::string_view source) {
    LanguageTable parsed;
    pugi::xml_document doc;
    if (const auto result = doc.load_buffer(xml.data(), xml.size()); !result) {
        LogWarningf("language table \"{}\": {} at offset {}", source, result.description(), result.offset);
        return parsed;
    }
    const pugi::xml_node root = doc.child("texts");
    if (!root) {
        LogWarningf("language table \"{}\" has no root \"texts\"", source);
        return parsed;
    }
    for (pugi::xml_node entry : root.children()) {
        if (entry.type() != pugi::node_element) continue;
        // Entries that repeat a key share one map. If the first holds only english and the second
        // english and chinese, the result is the first one's english and the second one's chinese.
        Languages& languages = parsed.texts_[entry.attribute("key").value()];
        for (pugi::xml_node language : entry.children()) {
            if (language.type() != pugi::node_element) continue;
            // An earlier entry or child of the same language already answers the lookup.
            if (languages.contains(std::string_view(language.name()))) continue;
            // Indexing creates the text even when the element is empty, so an empty first child
            // still blocks later ones, and Find returns an empty string for it rather than null.
            AppendTextContent(language, languages[language.name()]);
        }
    }
    return parsed;
}

// The pointer leads into the table and lasts only as long as the table does, which is why GetText
// hands out a copy.
const std::string* LanguageTable::Find(std::string_view key, std::string_view language) const {
    const auto entry = texts_.find(key);
    if (entry == texts_.end()) return nullptr;
    const auto text = entry->second.find(language);
    return text == entry->second.end() ? nullptr : &text->second;
}

std::string LanguageManager::GetText(std::string_view textKey) { return GetText(textKey, currentLanguage); }

std::string LanguageManager::GetText(std::string_view textKey, std::string_view language) {
    const std::string* text = Table().Find(textKey, language);
    return text ? *text : std::string();
}

// The pattern is known only at run time, so a mismatch shows up as an exception here. "Wave {}"
// with 3 gives "Wave 3", while "{} of {}" with one value is returned unfilled.
std::string LanguageManager::FormatStored(std::string_view textKey, fmt::format_args args) {
    const std::string text = GetText(textKey);
    try {
        return fmt::vformat(text, args);
    } catch (const fmt::format_error& error) {
        LogWarningf("text \"{}\" in {} does not fit its values ({})", textKey, currentLanguage, error.what());
        return text;
    }
}

void LanguageManager::GetLanguage() {
    // Stops the build if the number of languages in the options and the names here drift apart.
    static_assert(languageNames.size() == OptionsManager::kLanguageCount);
    const int32_t index = OptionsManager::languageIndex;
    // Index 1 selects chinese; -1 or 3 fails the range test and changes nothing.
    if (index >= 0 && index < int32_t(languageNames.size())) currentLanguage = languageNames[size_t(index)];
}

void LanguageManager::CreateXMLNew() {
    pugi::xml_document doc;
    // Appended first because an XML declaration has to precede the root element.
    pugi::xml_node declaration = doc.append_child(pugi::node_declaration);
    declaration.append_attribute("version") = "1.0";
    declaration.append_attribute("encoding") = "UTF-8";
    declaration.append_attribute("standalone") = "yes";
    doc.append_child("texts");
    AddEntry(doc, "start", "start", "开始");
    AddEntry(doc, "quit", "quit", "放弃");
    SaveXML(kStarterTableFile, doc);
}

bool LanguageManager::SaveXML(std::string_view relativePath, const pugi::xml_document& xmlDoc) {
    return WriteXmlToDataFolder(relativePath, xmlDoc);
}

// Names its language explicitly, so the logged text does not depend on the player's choice.
void LanguageManager::ReadXML() { Log(GetText("start", "english")); }

std::string LanguageManager::GetTextTest() { return GetText("start", "chinese"); }

void LanguageManager::UseTable(std::string_view xml) {
    // The replacement stays in force for every lookup until ResetStaticState or another call.
    table = std::make_unique<LanguageTable>(LanguageTable::Parse(xml, "test table"));
}

void LanguageManager::ResetStaticState() {
    currentLanguage = kStartLanguage;
    table.reset();
}

}  // namespace df
