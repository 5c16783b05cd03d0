// Turns the round that just ended into a row of the run history: the waves reached, how it ended,
// the gold of its waves, the diamonds it brings home, the relics found and its game time.
#pragma once
#include "progression/RunHistory.h"

namespace df::RunRecorder {

RunRecord FinishedRun(RunRecord::Ending ending, float roundSeconds);
// Adds the round that GameManager began to the history, once.
void RoundEnded(RunRecord::Ending ending);

}  // namespace df::RunRecorder
