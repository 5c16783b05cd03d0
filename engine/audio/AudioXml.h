// Reading audio presets from XML: the root element, then its attributes, where a bad value warns once and keeps the default.
#pragma once
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include <pugixml.hpp>

namespace df {

// Parses text into `doc` and returns its `rootName` element, or logs why there is none.
std::optional<pugi::xml_node> LoadAudioXmlRoot(pugi::xml_document& doc, std::string_view text,
                                               const char* rootName, std::string_view source);

class AttributeReader {
public:
    AttributeReader(pugi::xml_node node, std::string_view source) : node(node), source(source) {}

    // An attribute left out keeps the default silently; only present but unusable values warn.
    void Float(const char* name, float& value, float min, float max);
    void Int(const char* name, int& value, int min, int max);
    void UInt(const char* name, std::uint32_t& value);
    void Bool(const char* name, bool& value);
    // Returns the text of an attribute that is present, marking it as known.
    std::optional<std::string_view> Text(const char* name);
    void Warn(const char* name, std::string_view text, std::string_view keeping) const;
    // Catches misspelt attribute names, which would otherwise be ignored without a word.
    void WarnAboutUnknown() const;

private:
    pugi::xml_node node;
    std::string source;
    std::set<std::string, std::less<>> known;
};

}  // namespace df
