// Draws a draw list with SDL_RenderGeometry, one call per batch.
#pragma once
#include <SDL.h>

#include "engine/render/DrawList.h"

namespace df {

class TextureCache;

// Clears the whole output (the letterbox bars) to black and the view to the list's clear colour,
// then draws every batch inside the view. Returns the number of geometry calls made.
int Submit(SDL_Renderer* renderer, TextureCache& textures, const DrawList& list, const SDL_Rect& viewport);

}  // namespace df
