// Screenshots as PNG files: light compression and no row filters, so a full-HD frame is written in
// a few tens of milliseconds rather than the few hundred the library's defaults take.
#pragma once
#include <cstdint>
#include <string>

namespace df {

// 8-bit RGB rows, top first, `pitch` bytes apart. False when the file cannot be written.
bool WritePngRgb(const std::string& file, int width, int height, const uint8_t* rows, int pitch);

}  // namespace df
