// Marks a panel that takes the player's attention: while it is open on the planet the battle
// pauses, and Escape closes the topmost open one (PauseManager). A panel is open while it is
// active, enabled and scaled up, whatever shows or hides it.
#pragma once
#include <cstdint>
#include <functional>

#include "engine/core/Component.h"

namespace df {

class ModalPanel : public Component {
public:
    // What Escape does; with none the panel stays and Escape does nothing else while it is on top.
    std::function<void()> close;

    bool IsOpen() const;

    // Kept by PauseManager: when the panel was last seen opening, for "topmost".
    uint64_t openedOrder = 0;
    bool wasOpen = false;
};

}  // namespace df
