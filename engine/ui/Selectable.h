// The base of every control: interactable, colour tint on hover and press, pointer state.
#pragma once
#include "engine/core/Ref.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEvent.h"
#include "engine/ui/UIInput.h"

namespace df {

struct ColorBlock {
    Color normalColor{1, 1, 1, 1};
    Color highlightedColor{0.96f, 0.96f, 0.96f, 1};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    float fadeDuration = 0.1f;  // real seconds
};

class Selectable : public Component {
public:
    bool interactable = true;
    Ref<Graphic> targetGraphic;  // tinted; the object's own graphic when not set
    ColorBlock colors;

    // Its own flag and every enclosing canvas group's.
    bool IsInteractable() const;
    bool isPointerInside() const { return pointerInside_; }
    bool isPointerDown() const { return pointerDown_; }

    bool OnPointerEnter(PointerEvent& event) override;
    bool OnPointerExit(PointerEvent& event) override;
    bool OnPointerDown(PointerEvent& event) override;
    bool OnPointerUp(PointerEvent& event) override;

    // While the press that began on this control goes on, once a frame.
    virtual void OnDrag(PointerEvent&) {}
    // Focus from the event system: one control at a time is selected.
    virtual void OnSelect() {}
    virtual void OnDeselect() {}
    // Keys for the selected control, once a frame.
    virtual void OnUpdateSelected(const UIInput&) {}
    // Drawn once the control's children are, in the control's own space.
    virtual void DrawOverlay(UIDrawContext&) {}

    void OnEnable() override;
    void OnDisable() override;
    void FrameUpdate() override;

protected:
    Graphic* target() const;

private:
    Color StateColor() const;

    bool pointerInside_ = false, pointerDown_ = false;
    Color fadeFrom_ = Color::white(), fadeTo_ = Color::white();
    float fadeSeconds_ = 0;
};

}  // namespace df
