// Rasterised art kept on disk between runs, by the SVG's bytes and the size asked for, so large art
// (the space backdrop takes a few hundred milliseconds) is rasterised once per size and read back
// after. It lives in $XDG_CACHE_HOME/deepfield/art (else ~/.cache/deepfield/art) and is trimmed to a
// budget, oldest first; a file that cannot be read is simply made again. The browser build keeps none.
#pragma once
#include <SDL.h>

#include <string>

namespace df::RasterCache {

// Below this many pixels rasterising is quicker than the file.
constexpr int kSmallestCachedPixels = 256 * 256;

// The raster of svg asked at width x height, or null when it was never stored (or is damaged).
SDL_Surface* Load(const std::string& svg, int width, int height);
// Keeps what the rasteriser made for svg at width x height; small rasters are not kept.
void Store(const std::string& svg, int width, int height, SDL_Surface* raster);

}  // namespace df::RasterCache
