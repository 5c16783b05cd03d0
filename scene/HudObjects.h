// The heads-up display's own objects under the main canvas: the launch-back, upgrade and options
// buttons, the round report with its row template, and the game-over panel, all tied to the
// MainCanvas together with the widgets other builders already put under the canvas.
#pragma once

namespace df {

class MainCanvas;
class Transform;

// "Prefab/UI/WaveDataSettlementContainer" and "Prefab/UI/SettlementMonsterIcon".
void RegisterSettlementTemplates();
// Call after the wallet, the speed changer, the wave clock, the options panel and any damage panel
// are built under canvas.
MainCanvas* BuildHudObjects(Transform& canvas);

}  // namespace df
