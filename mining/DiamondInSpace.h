// A diamond flying from the child ship to the mothership's store: it drops away first, then
// curves onto the store and vanishes there.
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vec.h"

namespace df {

class DiamondInSpace : public Component {
public:
    Ref<GameObject> motherShipLibrary;  // set by the spawner
    Vec3 dir;

    void Start() override;
    void Update() override;
};

}  // namespace df
