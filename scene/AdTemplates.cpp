#include "scene/AdTemplates.h"

#include <string>

#include "ads/ADCanvas.h"
#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "flow/GameManager.h"

namespace df {

void RegisterAdCanvasTemplate() {
    Resources::RegisterTemplate(std::string(GameManager::kAdCanvasTemplate), [] {
        GameObject* ads = GameObject::Create("ADCanvas");
        ads->AddComponent<ADCanvas>();
        return ads;
    });
}

}  // namespace df
