// The effect templates "Effects/" + effect name, each built from its description in assets/Effects/:
// particle emitters on child objects and, where it has one, a sound that starts with the effect.
#pragma once

namespace df {

class EffectManager;

void RegisterEffectTemplates();
// Sets the effect manager's fourteen template fields, as the scene does.
void AssignEffectTemplates(EffectManager& manager);

}  // namespace df
