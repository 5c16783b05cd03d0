// Bounded whole-file reads and crash-safe writes of the small files the game keeps and reads
// (saves, authored tables, input scripts); no knowledge of what they hold.
#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace df::SafeFile {

// damaged: the file itself is unusable (not a regular file, too large); unreadable: it may be fine but cannot be
// read now (permissions, an I/O error), so it must be left where it is and not overwritten.
enum class ReadStatus { ok, missing, damaged, unreadable };

struct ReadResult {
    ReadStatus status = ReadStatus::missing;
    std::vector<uint8_t> bytes;
    std::string error;  // why it is damaged or unreadable
};

// Save files are tiny; a bigger one is damage and is not read into memory.
inline constexpr size_t kMaxSaveBytes = 64 * 1024;

// Never blocks on a pipe or device and never reads more than maxBytes.
ReadResult Read(const std::string& path, size_t maxBytes = kMaxSaveBytes);

// Writes a fresh temporary file beside the target (a random name, never one that already exists,
// never through a link), flushes it to disk and renames it over the target, creating the folder if
// needed. On failure the old file is untouched and error says why. Once the file is whole, and after a
// file is set aside, Application::DataWritten() is said.
bool Write(const std::string& path, std::span<const uint8_t> bytes, std::string& error);

// Whether Write flushes to disk before and after the rename (on by default). Off, a reader still never
// sees half a file, but a power cut may lose the newest writes: only the simulation turns it off, while
// it plays in a temporary folder of its own that goes at its end.
void SetDurable(bool flushToDisk);

// Renames a file that could not be used to "<path>.bad-<unix time>" (with a counter when
// that name is taken) so nothing is lost. Returns the new path, or empty with error set.
std::string SetAside(const std::string& path, std::string& error);

// Removes the temporary files Write left in folder when the process that made them is gone
// (killed between writing and renaming). Returns how many were removed.
int RemoveStaleTemporaries(const std::string& folder);

}  // namespace df::SafeFile
