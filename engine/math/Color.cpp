/*
 * Converts colours to and from compact forms: hexadecimal text becomes a Color by way of Hex, and
 * a Color is packed into one 32-bit integer.
 */
#include "engine/math/Color.h"

#include <charconv>

namespace df {

std::optional<Color> Color::ParseHex(std::string_view text) {
    if (text.empty() || text[0] != '#' || (text.size() != 7 && text.size() != 9)) return std::nullopt;
    uint32_t value = 0;
    // from_chars stops at the first character that is not a hex digit, so an end short of the
    // text's end means a bad digit.
    const auto [end, error] = std::from_chars(text.data() + 1, text.data() + text.size(), value, 16);
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    if (text.size() == 7) return Hex(value);
    // Alpha is the lowest byte: "#FF000080" reads as 0xFF000080, the shift leaves 0xFF0000 for
    // Hex, and 0x80 gives 128 / 255, about 0.5.
    return Hex(value >> 8, float(value & 0xff) / 255.0f);
}

uint32_t Color::ToRGBA8() const {
    // Adding 0.5 before the cut to an integer rounds to nearest: 0.5 becomes 127.5 + 0.5 = 128.
    const auto byte = [](float v) { return uint32_t(Mathf::Clamp01(v) * 255.0f + 0.5f); };
    return byte(r) | (byte(g) << 8) | (byte(b) << 16) | (byte(a) << 24);
}

}  // namespace df
