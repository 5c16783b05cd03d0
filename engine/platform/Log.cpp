#include "engine/platform/Log.h"

#include <cstdio>

namespace df {
namespace {
std::vector<LogLine> lines;
bool echo = true;
LogLevel echoFrom = LogLevel::info;
constexpr size_t kMaxLines = 10000;  // a runaway logger must not eat memory

void Write(LogLevel level, std::string_view text) {
    if (lines.size() >= kMaxLines) lines.erase(lines.begin(), lines.begin() + kMaxLines / 2);
    lines.push_back({level, std::string(text)});
    if (!echo || level < echoFrom) return;
    const char* prefix = level == LogLevel::error ? "error: " : level == LogLevel::warning ? "warning: " : "";
    std::fprintf(stderr, "%s%.*s\n", prefix, int(text.size()), text.data());
}
}  // namespace

void Log(std::string_view text) { Write(LogLevel::info, text); }
void LogWarning(std::string_view text) { Write(LogLevel::warning, text); }
void LogError(std::string_view text) { Write(LogLevel::error, text); }

namespace LogBuffer {
const std::vector<LogLine>& Lines() { return lines; }
void Clear() { lines.clear(); }
bool Contains(std::string_view fragment) {
    for (const auto& line : lines)
        if (line.text.find(fragment) != std::string::npos) return true;
    return false;
}
void SetEcho(bool on) { echo = on; }
void SetEchoLevel(LogLevel lowest) { echoFrom = lowest; }
}  // namespace LogBuffer
}  // namespace df
