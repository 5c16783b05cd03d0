// Plays the main scene headless with a bot, run after run, and writes the report.
#pragma once
#include "app/CommandLine.h"

namespace df {

// Returns the process exit code.
int RunSim(const CommandLine& options);

}  // namespace df
