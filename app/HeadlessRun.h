// Runs a scene without a window or sound device, frame after frame, as fast as it can.
#pragma once
#include <string>

#include "app/CommandLine.h"

namespace df {

// Returns the process exit code.
int RunHeadless(const CommandLine& options);

// The next frame of a timed run: the frame step, the last one cut so the run ends on its seconds
// exactly (so every frame step plays the same ticks); 0 once the time is up.
float TimedFrameSeconds(const CommandLine& options);

}  // namespace df
