/*
 * Takes log lines from the three level functions through one Write, which escapes the text, stores
 * it and then perhaps echoes it to stderr. Storing comes before the echo settings are looked at,
 * so silencing stderr loses nothing from the buffer. Escaping walks the text one UTF-8 sequence at
 * a time. The buffer and settings are shared by the whole process and have no locking.
 */
#include "engine/platform/Log.h"

#include <algorithm>
#include <cstdio>

namespace df {
namespace {
// Oldest first, with the text already escaped.
std::vector<LogLine> lines;
bool echo = true;
LogLevel echoFrom = LogLevel::info;
constexpr size_t kMaxLines = 10000;  // a runaway logger must not eat memory

// The length of the well-formed UTF-8 sequence at the start of text, 0 when there is none.
size_t Utf8Length(std::string_view text) {
    // Reads byte 0 straight away, so text must not be empty; the loop in EscapeControls sees to
    // that.
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    // The lead byte's top bits give the length: 0xxxxxxx is 1, 110xxxxx is 2, 1110xxxx is 3,
    // 11110xxx is 4. A continuation byte cannot start a sequence and gives 0.
    const size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
    // Also turns away sequences cut off by the end of the text, and leads 0xC0 and 0xC1, which
    // could only spell ASCII in two bytes.
    if (length == 0 || length > text.size() || (length == 2 && lead < 0xC2)) return 0;
    for (size_t i = 1; i < length; ++i)
        if ((byte(i) & 0xC0) != 0x80) return 0;
    // After 0xE0 a low second byte is an overlong form; after 0xED a high one encodes a surrogate,
    // U+D800 to U+DFFF.
    if (length == 3 && ((lead == 0xE0 && byte(1) < 0xA0) || (lead == 0xED && byte(1) >= 0xA0))) return 0;
    // The same for four bytes: overlong after 0xF0, and beyond U+10FFFF from 0xF4 0x90 on.
    if (length == 4 && (lead > 0xF4 || (lead == 0xF0 && byte(1) < 0x90) || (lead == 0xF4 && byte(1) >= 0x90))) return 0;
    return length;
}

void Write(LogLevel level, std::string_view raw) {
    if (lines.size() >= kMaxLines) lines.erase(lines.begin(), lines.begin() + kMaxLines / 2);
    const std::string text = EscapeControls(raw);
    lines.push_back({level, text});
    // Levels compare by their order in the enum, so info, warning and error must stay in rising
    // order.
    if (!echo || level < echoFrom) return;
    const char* prefix = level == LogLevel::error ? "error: " : level == LogLevel::warning ? "warning: " : "";
    std::fprintf(stderr, "%s%s\n", prefix, text.c_str());
}
}  // namespace

std::string EscapeControls(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    while (!text.empty()) {
        const size_t length = Utf8Length(text);
        const unsigned char first = static_cast<unsigned char>(text[0]);
        // C0 controls, DEL, and the C1 controls U+0080 to U+009F, which some terminals obey too.
        const bool control = length == 1 ? (first < 0x20 || first == 0x7F)
                                         : length == 2 && first == 0xC2 && static_cast<unsigned char>(text[1]) < 0xA0;
        if (length == 0 || control) {
            // A broken byte has length 0 but is still taken as one, so the loop moves on and
            // decoding resumes at the next byte. A two-byte control such as U+0085 is written as
            // two escapes, c2 and 85.
            for (size_t i = 0; i < std::max<size_t>(length, 1); ++i)
                out += fmt::format("\\x{:02x}", static_cast<unsigned char>(text[i]));
            text.remove_prefix(std::max<size_t>(length, 1));
            continue;
        }
        out.append(text.substr(0, length));
        text.remove_prefix(length);
    }
    return out;
}

void Log(std::string_view text) { Write(LogLevel::info, text); }
void LogWarning(std::string_view text) { Write(LogLevel::warning, text); }
void LogError(std::string_view text) { Write(LogLevel::error, text); }

namespace LogBuffer {
// Refers to the live buffer: logging another line or calling Clear can invalidate references to
// its elements.
const std::vector<LogLine>& Lines() { return lines; }
void Clear() { lines.clear(); }
bool Contains(std::string_view fragment) {
    // Searches the escaped text within single lines, so a fragment holding a raw newline finds
    // nothing.
    for (const auto& line : lines)
        if (line.text.find(fragment) != std::string::npos) return true;
    return false;
}
void SetEcho(bool on) { echo = on; }
void SetEchoLevel(LogLevel lowest) { echoFrom = lowest; }
}  // namespace LogBuffer
}  // namespace df
