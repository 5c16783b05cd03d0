// Plays in a window, or renders offscreen for a screenshot.
#pragma once
#include "app/CommandLine.h"

namespace df {
int RunWithBackend(const CommandLine& options);
}  // namespace df
