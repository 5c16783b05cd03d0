// Clip presets as they are written in assets/Clips: one <sound> element whose attributes are the preset's fields.
#pragma once
#include <optional>
#include <string_view>

#include "engine/audio/Synth.h"

namespace df {

// None when the text holds no <sound> element; otherwise every bad value is logged and left at its default.
// `source` names the preset in log lines.
std::optional<SynthPreset> ParsePreset(std::string_view xmlText, std::string_view source = "clip preset");

}  // namespace df
