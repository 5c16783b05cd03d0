// The two wordings of one hint, for touch screens and for mouse and keyboard, held on the hint object.
#pragma once
#include <string>

#include "engine/core/Component.h"

namespace df {

class Text;

class TipDetailContent : public Component {
public:
    // Scene settings: text keys of the language table, so the hint reads in the chosen language.
    std::string tipOnPC;
    std::string tipOnMobile;
    Text* tipText = nullptr;  // found on the object or below it

    void Awake() override { FindTipText(); }

    void ShowOnMobile();
    void ShowOnPC();
    // The touch wording on Android, the mouse-and-keyboard one elsewhere.
    void ShowForRunningPlatform();

private:
    // A hint waiting inactive has not woken yet, so its label is looked for when first needed.
    Text* FindTipText();
    void Show(const std::string& key);
};

}  // namespace df
