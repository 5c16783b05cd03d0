/*
 * Logs a fixed line per request and keeps no state, so a show needs no load before it.
 */
#include "ads/DesktopAdService.h"

#include "engine/platform/Log.h"

namespace df {

void DesktopAdService::LoadFullScreenVideo() { Log("ad: load full-screen video"); }
void DesktopAdService::ShowFullScreenVideo() { Log("ad: show full-screen video"); }
void DesktopAdService::LoadRewardedVideo() { Log("ad: load rewarded video"); }

}  // namespace df
