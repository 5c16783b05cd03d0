/*
 * Gathers a snapshot of the voyage as JSON, reading the live singletons each time the registered
 * Collect is called and changing none of them.
 */
#include "flow/VoyageStateDump.h"

#include "engine/core/GameObject.h"
#include "engine/platform/StateDump.h"
#include "engine/render/Camera.h"
#include "flow/ChildShip.h"
#include "flow/SpaceRoot.h"
#include "flow/StarsRoot.h"
#include "fx/MainCam.h"

namespace df {
namespace {

// Three numbers in braces become a JSON array, in the order x, y, z.
nlohmann::json Vector(Vec3 v) { return {v.x, v.y, v.z}; }

// An object that does not exist leaves its keys out, so a reader must accept missing keys; with
// none present the result is a JSON null. States are written as their enum numbers, so renumbering
// an enum changes the dump.
nlohmann::json Collect() {
    nlohmann::json voyage;
    if (const ChildShip* ship = ChildShip::instance) {
        voyage["thisShipState"] = int32_t(ship->thisShipState);
        voyage["shipSpeed"] = ship->speed;
        voyage["shipPosition"] = Vector(ship->transform().position());
    }
    if (const SpaceRoot* space = SpaceRoot::instance) {
        // Active in the hierarchy means a button under a switched-off parent counts as not shown;
        // an unset button gives false.
        voyage["shipGoButtonShown"] = space->shipGoButton && space->shipGoButton->activeInHierarchy();
        voyage["shipUpgradeButtonShown"] = space->shipUpgradeButton && space->shipUpgradeButton->activeInHierarchy();
    }
    if (const StarsRoot* stars = StarsRoot::instance) {
        voyage["thisStarState"] = int32_t(stars->thisStarState);
        voyage["starSpeed"] = stars->speed;
        voyage["motherShipFireOn"] = stars->motherShipFireEffect && stars->motherShipFireEffect->activeInHierarchy();
    }
    if (const MainCam* cam = MainCam::instance) {
        voyage["thisCamState"] = int32_t(cam->thisCamState);
        voyage["cameraPosition"] = Vector(cam->transform().position());
        if (const auto* camera = cam->GetComponent<Camera>()) voyage["orthographicSize"] = camera->orthographicSize;
        if (cam->upgradeTreeManagerRoot) voyage["updateManagerRootScale"] = cam->upgradeTreeManagerRoot->transform().localScale().x;
    }
    return voyage;
}

}  // namespace

void RegisterVoyageStateDump() { StateDump::Register("voyage", Collect); }

}  // namespace df
