#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEvent.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIWalk.h"

namespace df {
namespace {

using Handler = bool (Component::*)(PointerEvent&);

struct State {
    std::vector<Ref<GameObject>> hovered;  // the element under the pointer, then its parents
    bool pressing = false;
    bool pressHandled = false;             // some element took the press
    Ref<GameObject> pressHit, pressTarget;
    Vec2 pressPosition, lastPointer;
    Ref<Selectable> selected;
    Ref<GameObject> lastClick;
    float lastClickTime = 0;
    int clickCount = 0;
};

State state;

bool IsRaycastTarget(const GameObject& object) {
    for (const auto& c : object.components())
        if (const Graphic* g = ComponentTypes::Cast<Graphic>(c.get()); g && g->raycastTarget && g->isActiveAndEnabled())
            return true;
    return false;
}

bool Hits(const UIElement& e, Vec2 screen) {
    if (!e.blocksRaycasts || !e.rect || (e.clip && !e.clip->Contains(screen))) return false;
    return IsRaycastTarget(e.object) && e.rect->ContainsScreenPoint(screen);
}

// Every enabled component of the object gets the event; true when one handles it.
bool Send(GameObject& object, Handler handler, PointerEvent& event) {
    bool handled = false;
    const auto& components = object.components();
    for (size_t i = 0; i < components.size(); ++i) {  // by index: a handler may add components
        Component* c = components[i].get();
        if (c->isActiveAndEnabled()) handled = (c->*handler)(event) || handled;
    }
    return handled;
}

// Up from the object through its parents until one handles the event, going no higher than last.
GameObject* Bubble(GameObject* from, Handler handler, PointerEvent& event, const GameObject* last = nullptr) {
    for (Transform* t = from ? &from->transform() : nullptr; t; t = t->parent()) {
        if (Send(t->gameObject(), handler, event)) return &t->gameObject();
        if (&t->gameObject() == last) break;
    }
    return nullptr;
}

std::vector<GameObject*> ChainOf(GameObject* leaf) {
    std::vector<GameObject*> chain;
    for (Transform* t = leaf ? &leaf->transform() : nullptr; t; t = t->parent()) chain.push_back(&t->gameObject());
    return chain;
}

GameObject* DeepestCommon(GameObject* a, GameObject* b) {
    for (Transform* t = &a->transform(); t; t = t->parent())
        if (b->transform().IsChildOf(*t)) return &t->gameObject();
    return nullptr;
}

bool Contains(const std::vector<GameObject*>& list, const GameObject* object) {
    return std::find(list.begin(), list.end(), object) != list.end();
}

void UpdateHover(GameObject* hit, PointerEvent& event) {
    const std::vector<GameObject*> now = ChainOf(hit);
    std::vector<GameObject*> before;
    for (const Ref<GameObject>& ref : state.hovered)
        if (GameObject* o = ref) before.push_back(o);
    // A parent keeps the pointer while it moves between its children.
    for (GameObject* o : before)
        if (!Contains(now, o)) Send(*o, &Component::OnPointerExit, event);
    for (GameObject* o : now)
        if (!Contains(before, o)) Send(*o, &Component::OnPointerEnter, event);
    state.hovered.assign(now.begin(), now.end());
}

void Press(GameObject* hit, PointerEvent& event) {
    // A press anywhere but on the selected control takes the focus from it.
    if (Selectable* current = state.selected; current && !(hit && hit->transform().IsChildOf(current->transform())))
        EventSystem::SetSelected(nullptr);
    state.pressing = true;
    state.pressHit = hit;
    state.pressPosition = event.position;
    event.pressPosition = event.position;
    GameObject* target = Bubble(hit, &Component::OnPointerDown, event);
    state.pressTarget = target;
    state.pressHandled = target != nullptr;
}

void Drag(PointerEvent& event) {
    GameObject* target = state.pressTarget;
    if (!target) return;
    event.pressedObject = target;
    const auto& components = target->components();
    for (size_t i = 0; i < components.size(); ++i)
        if (auto* s = ComponentTypes::Cast<Selectable>(components[i].get()); s && s->isActiveAndEnabled()) s->OnDrag(event);
}

int CountClick(GameObject* on) {
    const float now = Time::unscaledTime();
    const bool again = state.lastClick.get() == on && now - state.lastClickTime <= EventSystem::kDoubleClickSeconds;
    state.clickCount = again ? state.clickCount + 1 : 1;
    state.lastClick = on;
    state.lastClickTime = now;
    return state.clickCount;
}

// Up goes where the press began; a click only when the release is over the element that took the
// press (or, when none took it, over a common parent of the press and the release).
void Release(GameObject* hit, PointerEvent& event) {
    GameObject* pressHit = state.pressHit;
    GameObject* target = state.pressTarget;
    event.pressedObject = target;
    if (pressHit) Bubble(pressHit, &Component::OnPointerUp, event);
    const bool targetGone = state.pressHandled && !target;
    if (pressHit && hit && !targetGone && (!target || hit->transform().IsChildOf(target->transform()))) {
        if (GameObject* common = DeepestCommon(pressHit, hit)) {
            event.clickCount = CountClick(common);
            Bubble(common, &Component::OnPointerClick, event, target);
        }
    }
    state.pressing = state.pressHandled = false;
    state.pressHit = state.pressTarget = nullptr;
}

PointerEvent MakeEvent(const UIInput& input, GameObject* hit) {
    PointerEvent event;
    event.position = input.pointer;
    event.canvasPosition = input.pointer / CanvasScaleOf(hit);
    event.delta = input.pointer - state.lastPointer;
    event.pressPosition = state.pressPosition;
    event.hitObject = hit;
    event.pressedObject = state.pressTarget;
    return event;
}

}  // namespace

void EventSystem::Process(Scene& scene) { Process(scene, UIInput::FromInput()); }

// The pointer is cast only when it moves, presses or releases: what slides under a still pointer is
// entered on its next move.
void EventSystem::Process(Scene& scene, const UIInput& input) {
    if (input.pressed || input.released || !(input.pointer == state.lastPointer)) {
        GameObject* hit = Raycast(scene, input.pointer);
        PointerEvent event = MakeEvent(input, hit);
        UpdateHover(hit, event);
        if (input.pressed) {
            if (state.pressing) Release(nullptr, event);  // a release we never saw: end that press without a click
            Press(hit, event);
        } else if (state.pressing && input.held) {
            Drag(event);
        }
        if (input.released && state.pressing) Release(hit, event);
    }
    if (Selectable* s = state.selected; s && s->isActiveAndEnabled()) s->OnUpdateSelected(input);
    state.lastPointer = input.pointer;
}

GameObject* EventSystem::Raycast(Scene& scene, Vec2 screen) {
    LayoutUIIfStale(scene);
    GameObject* hit = nullptr;
    // Drawing order: the last element hit is the one drawn on top.
    for (Canvas* canvas : SortedCanvases(scene))
        WalkCanvas(*canvas, UIMatrix::layout, [&](const UIElement& e) {
            if (Hits(e, screen)) hit = &e.object;
        });
    return hit;
}

bool EventSystem::IsPointerOverUI() { return IsPointerOverUI(Vec2(Input::mousePosition())); }

bool EventSystem::IsPointerOverUI(Vec2 screen) {
    Scene* scene = Scene::current();
    return scene && Raycast(*scene, screen) != nullptr;
}

Selectable* EventSystem::selected() { return state.selected; }

void EventSystem::SetSelected(Selectable* selectable) {
    Selectable* current = state.selected;
    if (current == selectable) return;
    state.selected = selectable;  // before the calls, so they see the new selection
    if (current) current->OnDeselect();
    if (selectable) selectable->OnSelect();
}

GameObject* EventSystem::hoveredObject() { return state.hovered.empty() ? nullptr : state.hovered.front().get(); }
GameObject* EventSystem::pressedObject() { return state.pressTarget; }

std::optional<Vec2> EventSystem::ScreenPointOf(GameObject& object) {
    if (Scene* scene = Scene::current()) LayoutUIIfStale(*scene);
    const RectTransform* rect = object.GetComponent<RectTransform>();
    if (!rect || !rect->laidOut() || !object.activeInHierarchy() || !object.GetComponentInParent<Canvas>())
        return std::nullopt;
    const Vec2 centre = rect->screenCenter();
    if (!rect->ContainsScreenPoint(centre)) return std::nullopt;  // flat or empty: nothing to click
    return centre;
}

void EventSystem::Reset() { state = State{}; }

}  // namespace df
