// The templates of the two confirmation dialogs, one layout: the game's ConfirmPanel
// ("Prefab/UI/ConfirmPanel") and the wipe's EmptyDataPanel ("Prefab/UI/EmptyDataPanelPrefab").
#pragma once

namespace df {

void RegisterConfirmPanelTemplate();
void RegisterEmptyDataPanelTemplate();

}  // namespace df
