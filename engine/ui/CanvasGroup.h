// Fades, disables or lets clicks through a whole branch of the interface at once.
#pragma once
#include "engine/core/Component.h"

namespace df {

class CanvasGroup final : public Component {
public:
    float alpha = 1;             // multiplies the alpha of everything under it
    bool interactable = true;    // false makes every control under it ignore the player
    bool blocksRaycasts = true;  // false lets the pointer pass through to what is behind

    CanvasGroup() { ++live_; }
    ~CanvasGroup() override { --live_; }

    // Whether the groups enclosing an element (itself included) let it be used.
    static bool AllowsInteraction(const GameObject& element);
    // Whether there is any group at all: most scenes have none, and the walks skip the search.
    static bool AnyExist() { return live_ > 0; }

private:
    static inline int live_ = 0;
};

}  // namespace df
