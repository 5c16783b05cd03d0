// Runs a scene without a window or sound device, frame after frame, as fast as it can.
#pragma once
#include <string>

#include "app/CommandLine.h"

namespace df {

// Returns the process exit code.
int RunHeadless(const CommandLine& options);

}  // namespace df
