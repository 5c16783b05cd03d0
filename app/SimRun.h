// Plays the main scene headless with a bot, run after run, and writes the report.
#pragma once
#include <optional>

#include "app/CommandLine.h"
#include "sim/SimRunLog.h"

namespace df {

// Plays until the options say stop, leaving the scene loaded; none when it cannot start (logged),
// with the process exit code for it.
std::optional<SimResult> Simulate(const CommandLine& options, int& exitCode);
// Simulate, then the summary on standard output and the report folder. Returns the process exit code.
int RunSim(const CommandLine& options);

}  // namespace df
