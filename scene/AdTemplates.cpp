#include "scene/AdTemplates.h"

#include <string>

#include "ads/ADCanvas.h"
#include "ads/DesktopAdService.h"
#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "flow/GameManager.h"
#include "scene/UIWidgets.h"

namespace df {
namespace {

constexpr int kAdCanvasOrder = 100;  // over every panel, like the ad it stands for
// A small corner label, out of the way of the panels; only a build with a real ad SDK shows it.
constexpr UIPlace kAdChancePlace{{-900, -515}, {100, 40}};
constexpr int kAdChanceFontSize = 20;

}  // namespace

void RegisterAdCanvasTemplate() {
    Resources::RegisterTemplate(std::string(GameManager::kAdCanvasTemplate), [] {
        GameObject* ads = GameObject::Create("ADCanvas");
        ads->AddComponent<Canvas>()->sortingOrder = kAdCanvasOrder;
        ads->AddComponent<DesktopAdService>();  // before the canvas, which looks for it when created
        auto* canvas = ads->AddComponent<ADCanvas>();
        canvas->adChanceText = BuildLabel("AdChanceText", ads->transform(), kAdChancePlace, "", kAdChanceFontSize);
        // The chance is the ad SDK's figure; with no real ads a lone "0" in the corner means nothing.
        canvas->adChanceText->gameObject().SetActive(false);
        return ads;
    });
}

}  // namespace df
