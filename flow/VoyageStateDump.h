// The "voyage" section of a headless run's state dump: the child ship, the stars and the camera.
#pragma once

namespace df {

void RegisterVoyageStateDump();

}  // namespace df
