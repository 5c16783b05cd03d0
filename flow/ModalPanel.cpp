/*
 * Works out openness from the live object, not from a stored flag, so a panel that scales in or
 * out counts as open for as long as its scale is above 0.
 */
#include "flow/ModalPanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace df {

bool ModalPanel::IsOpen() const {
    return enabled() && gameObject().activeInHierarchy() && transform().localScale().x > 0;
}

}  // namespace df
