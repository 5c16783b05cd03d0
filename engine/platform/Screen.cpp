#include "engine/platform/Screen.h"

namespace df {
int Screen::width = 1920;
int Screen::height = 1080;
bool Screen::fullScreen = false;
}  // namespace df
