/*
 * Looks up a line by key and falls back to the key itself when the answer is empty, whether the
 * entry is missing or blank.
 */
#include "text/LocalisedLine.h"

#include "engine/platform/Log.h"
#include "text/LanguageManager.h"

namespace df {

std::string LocalisedLine(std::string_view key) {
    std::string text = LanguageManager::GetText(key);
    if (!text.empty()) return text;
    LogWarningf("no \"{}\" text for \"{}\"; shown as written", LanguageManager::currentLanguage, key);
    return std::string(key);
}

}  // namespace df
