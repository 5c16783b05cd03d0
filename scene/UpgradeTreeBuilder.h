// Builds the upgrade tree of the data file "UpgradeTree" on the scene's tree controller: the
// nodes with their sprites, labels and lines, the node colours, the tab that opens and closes the
// tree, the heads-up upgrade button, and the templates the nodes spawn.
#pragma once

namespace df {

class GameObject;
class Transform;
class UpgradeTreeManager;
class UpgradePanel;

struct UpgradeTree {
    GameObject* upgradeTreeManagerRoot = nullptr;  // the camera's zoom scales it (MainCam.upgradeTreeManagerRoot)
    UpgradePanel* upgradePanel = nullptr;
};

// The controller's object becomes the panel; its root goes in front of the main camera when the
// scene starts. The heads-up button goes on canvas.
UpgradeTree BuildUpgradeTree(UpgradeTreeManager& upgradeTreeManager, Transform& canvas);

// "Prefab/PriceLabel", "Prefab/UpgradeProcess" and the level point they copy.
void RegisterUpgradeTemplates();

}  // namespace df
