// Put on a label in the scene: fills the label with the text of its key in the current language.
#pragma once
#include <string>

#include "engine/core/Component.h"

namespace df {

class TextLoader : public Component {
public:
    std::string textKey;

    void Start() override { GetText(); }

    // Sets the first world text and the first interface text found on the object or below it.
    void GetText();
    // After a language change: every loader of the scene, also those on inactive objects,
    // so a panel switched on later does not show the old language.
    static void GetTextOnEveryLoader(Scene& scene);
};

}  // namespace df
