// Plays in a window, or renders offscreen for a screenshot.
//
// A screenshot run with --script plays like a headless run (--seconds of real game time in frames of
// --frame-step, the script fed by real time) and draws only its last frames; without a script it
// draws --frames frames of 1/60 s from the start. Either way it writes the last frame as a PNG, and
// with --dump-state the game's state as well.
#pragma once
#include "app/CommandLine.h"

namespace df {
int RunWithBackend(const CommandLine& options);
}  // namespace df
