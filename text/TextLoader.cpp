#include "text/TextLoader.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/Text.h"
#include "text/LanguageManager.h"

namespace df {

void TextLoader::GetText() {
    const std::string text = LanguageManager::GetText(textKey);
    // Inactive labels too: a loader refreshed while its panel is off must not miss its label.
    if (TextMesh* mesh = GetComponentInChildren<TextMesh>(true)) mesh->text = text;
    if (Text* label = GetComponentInChildren<Text>(true)) label->text = text;
}

void TextLoader::GetTextOnEveryLoader(Scene& scene) {
    for (TextLoader* loader : scene.FindObjectsOfType<TextLoader>(true)) loader->GetText();
}

}  // namespace df
