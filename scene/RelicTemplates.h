// The object templates of the relic choice (the panel and its card) and of the relic weapons'
// missiles, bombs, shuriken, strikes and shield discharges, with their tuning.
#pragma once

namespace df {

inline constexpr const char* kRelicBootyContainerTemplatePath = "Prefab/UI/RelicBootyContainer";

void RegisterRelicTemplates();

}  // namespace df
