// The row of relic icons on the heads-up display: the icon template "Prefab/UI/RelicShower" and the
// relic manager's object under the canvas, top left below the wallet, holding the inactive template.
#pragma once

namespace df {

class RelicManager;
class Transform;

inline constexpr const char* kRelicShowerTemplate = "Prefab/UI/RelicShower";

void RegisterRelicShowerTemplate();
RelicManager* BuildRelicRow(Transform& canvas);

}  // namespace df
