// The conversation variants stored under "Dialogues/<key>", one XML file per variant:
//   <DialogueGroup appearTime="0">
//     <dialogue characterName="assistant" content="dialogueGameOpen1Line1"/>
//   </DialogueGroup>
// A line's content is a key of the language table, so every line reads in the chosen language.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace df {

struct dialogue {
    std::string characterName;  // "assistant" or "commander"; any other name shows nothing
    std::string content;
};

struct DialogueGroup {
    int32_t appearTime = 0;  // authoring value; the game never reads it
    std::vector<dialogue> dialogues;
};

inline constexpr std::string_view kDialogueFolder = "Dialogues/";

// None, with one log line, when the text is no group or holds no line.
std::optional<DialogueGroup> ParseDialogueGroup(std::string_view xml, std::string_view source);

// Every good variant of the key, in file-name order; each file is parsed once and kept.
std::vector<const DialogueGroup*> LoadDialogueGroups(std::string_view key);

}  // namespace df
