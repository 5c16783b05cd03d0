/*
 * Sets the view and window sizes in force until other code changes them.
 */
#include "engine/platform/Screen.h"

namespace df {
int Screen::width = 1920;
int Screen::height = 1080;
bool Screen::fullScreen = false;
int Screen::windowWidth = 0;
int Screen::windowHeight = 0;
}  // namespace df
