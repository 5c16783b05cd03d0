// Whole-file reads and crash-safe writes of save files; no knowledge of what they hold.
#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace df::SaveFile {

enum class ReadStatus { ok, missing, unreadable };

struct ReadResult {
    ReadStatus status = ReadStatus::missing;
    std::vector<uint8_t> bytes;
    std::string error;  // why it is unreadable
};

// Save files are tiny; a bigger one is damage and is not read into memory.
inline constexpr uintmax_t kMaxFileBytes = 64 * 1024;

ReadResult Read(const std::string& path);

// Writes a temporary file beside the target, flushes it to disk and renames it over the
// target, creating the folder if needed. On failure the old file is untouched and error says why.
bool Write(const std::string& path, std::span<const uint8_t> bytes, std::string& error);

// Renames a file that could not be used to "<path>.bad-<unix time>" (with a counter when
// that name is taken) so nothing is lost. Returns the new path, or empty with error set.
std::string SetAside(const std::string& path, std::string& error);

}  // namespace df::SaveFile
