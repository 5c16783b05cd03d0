// Shows a tip while the pointer is over the element or any of its children, raised over the tip's
// siblings so it draws on top; on a touch screen the held finger is the pointer.
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace df {

class HoverTip : public Component {
public:
    Ref<GameObject> tip;  // kept inactive until shown

    bool shown() const;
    bool OnPointerEnter(PointerEvent& event) override;
    bool OnPointerExit(PointerEvent& event) override;
    void OnDisable() override;

private:
    void Show(bool on);
};

}  // namespace df
