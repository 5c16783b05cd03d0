/*
 * Reads audio settings from XML attributes, leaving the caller's value as it was when an attribute
 * is missing or bad. LoadAudioXmlRoot parses the text and finds the root element; the typed
 * readers then fetch a node's attributes through Text, which records each name asked for.
 * WarnAboutUnknown checks against that record, so it belongs after the last read.
 */
#include "engine/audio/AudioXml.h"

#include <cmath>

#include "engine/math/FromChars.h"
#include "engine/platform/Log.h"

namespace df {
namespace {

// The number must fill the whole text once outer spaces are trimmed: " 0.5 " gives 0.5, while
// "0.5x" and an empty text give nothing.
template <typename T>
std::optional<T> ParseNumber(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    T value{};
    const auto [end, error] = FromChars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

}  // namespace

std::optional<pugi::xml_node> LoadAudioXmlRoot(pugi::xml_document& doc, std::string_view text,
                                               const char* rootName, std::string_view source) {
    const pugi::xml_parse_result result = doc.load_buffer(text.data(), text.size());
    if (!result) {
        LogWarningf("{}: unreadable XML ({} at byte {}), using defaults", source, result.description(),
                    result.offset);
        return std::nullopt;
    }
    pugi::xml_node root = doc.child(rootName);
    if (!root) {
        LogWarningf("{}: no <{}> element, using defaults", source, rootName);
        return std::nullopt;
    }
    // The node is a handle into doc, so doc must outlive it.
    return root;
}

std::optional<std::string_view> AttributeReader::Text(const char* name) {
    known.insert(name);
    const pugi::xml_attribute attribute = node.attribute(name);
    // An attribute that is present but empty yields an empty text, which the typed readers warn
    // about; a missing one is passed over silently.
    if (!attribute) return std::nullopt;
    return std::string_view(attribute.value());
}

void AttributeReader::Warn(const char* name, std::string_view text, std::string_view keeping) const {
    LogWarningf("{}: bad {} \"{}\", keeping {}", source, name, text, keeping);
}

void AttributeReader::Float(const char* name, float& value, float min, float max) {
    const auto text = Text(name);
    if (!text) return;
    const auto parsed = ParseNumber<float>(*text);
    // Both bounds are inclusive: with 0 to 1, "1" is taken, while "1.5" is not clamped but warned
    // about, and the old value stays.
    if (parsed && std::isfinite(*parsed) && *parsed >= min && *parsed <= max)
        value = *parsed;
    else
        Warn(name, *text, fmt::format("{}", value));
}

void AttributeReader::Int(const char* name, int& value, int min, int max) {
    const auto text = Text(name);
    if (!text) return;
    const auto parsed = ParseNumber<int>(*text);
    if (parsed && *parsed >= min && *parsed <= max)
        value = *parsed;
    else
        Warn(name, *text, fmt::format("{}", value));
}

void AttributeReader::UInt(const char* name, std::uint32_t& value) {
    const auto text = Text(name);
    if (!text) return;
    if (const auto parsed = ParseNumber<std::uint32_t>(*text))
        value = *parsed;
    else
        Warn(name, *text, fmt::format("{}", value));
}

void AttributeReader::Bool(const char* name, bool& value) {
    const auto text = Text(name);
    if (!text) return;
    // The match is exact and untrimmed, so "True", "1" or " true" warns and keeps the old value.
    if (*text == "true" || *text == "false")
        value = *text == "true";
    else
        Warn(name, *text, value ? "true" : "false");
}

void AttributeReader::WarnAboutUnknown() const {
    for (const pugi::xml_attribute attribute : node.attributes())
        if (!known.contains(std::string_view(attribute.name())))
            LogWarningf("{}: unknown attribute {}, ignored", source, attribute.name());
}

}  // namespace df
