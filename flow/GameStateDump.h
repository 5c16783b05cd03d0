// The "game" section of a headless run's state dump: the game state, the dialogue on screen and
// which panels and buttons show.
#pragma once

namespace df {

void RegisterGameStateDump();

}  // namespace df
