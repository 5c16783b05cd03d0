// Developer log lines: written to stderr and kept in a buffer tests can read.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

namespace df {

enum class LogLevel { info, warning, error };

struct LogLine {
    LogLevel level;
    std::string text;
};

// Every line is kept and shown with its control bytes and broken UTF-8 written as \xNN, so text
// echoed from a file or the command line can neither break the line nor drive the terminal.
std::string EscapeControls(std::string_view text);

void Log(std::string_view text);
void LogWarning(std::string_view text);
void LogError(std::string_view text);

template <typename... Args>
void Logf(fmt::format_string<Args...> format, Args&&... args) {
    Log(fmt::format(format, std::forward<Args>(args)...));
}
template <typename... Args>
void LogWarningf(fmt::format_string<Args...> format, Args&&... args) {
    LogWarning(fmt::format(format, std::forward<Args>(args)...));
}

template <typename... Args>
void LogErrorf(fmt::format_string<Args...> format, Args&&... args) {
    LogError(fmt::format(format, std::forward<Args>(args)...));
}

namespace LogBuffer {
const std::vector<LogLine>& Lines();
void Clear();
bool Contains(std::string_view fragment);
// Tests silence stderr so expected warnings do not flood their output.
void SetEcho(bool echo);
// Only lines of this level and above reach stderr; all are kept.
void SetEchoLevel(LogLevel lowest);
}  // namespace LogBuffer

}  // namespace df
