/*
 * Passes ad requests on to the service found on the same object, and drops them when there is
 * none. Start queues the first video load after a short delay, and each show queues the next one.
 */
#include "ads/ADCanvas.h"

#include <fmt/format.h>

#include "ads/AdService.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"
#include "engine/ui/Text.h"

namespace df {
namespace {

constexpr float kAdChanceOnStart = -0.5f;

}  // namespace

void ADCanvas::Awake() {
    instance = this;
    adService = GetComponent<AdService>();
    if (!adService) LogWarning("the ad canvas has no ad service; ad requests are dropped");
}

void ADCanvas::Start() {
    DF_INVOKE(LoadFullScreenAD, kFirstLoadDelaySeconds);
    adChance = kAdChanceOnStart;
}

void ADCanvas::LoadFullScreenAD() {
    if (adService) adService->LoadFullScreenVideo();
}

void ADCanvas::ShowFullScreenAD() {
    if (adService) adService->ShowFullScreenVideo();
    // Queued even without a service; LoadFullScreenAD makes its own check when it runs.
    DF_INVOKE(LoadFullScreenAD, kReloadDelaySeconds);
    adChance = 0;
    if (Text* label = adChanceText) label->text = fmt::format("{}", adChance);
}

void ADCanvas::LoadRewardAD() {
    if (adService) adService->LoadRewardedVideo();
}

void ADCanvas::LoadButtonClick() { LoadFullScreenAD(); }

}  // namespace df
