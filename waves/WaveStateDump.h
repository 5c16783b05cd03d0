// The "waves" and "base" sections of a headless run's state dump.
#pragma once

namespace df {
void RegisterWaveStateDump();
}  // namespace df
