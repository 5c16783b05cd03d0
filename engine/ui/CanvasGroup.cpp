/*
 * Walks from an element up to its root and refuses interaction if an enabled group on the way is
 * not interactable.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/GameObject.h"

namespace df {

bool CanvasGroup::AllowsInteraction(const GameObject& element) {
    if (!AnyExist()) return true;
    for (const Transform* t = &element.transform(); t; t = t->parent()) {
        const CanvasGroup* group = t->gameObject().GetComponent<CanvasGroup>();
        if (group && group->enabled() && !group->interactable) return false;
    }
    return true;
}

}  // namespace df
