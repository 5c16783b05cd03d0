/*
 * Reads small files whole and replaces them through a temporary file, reporting failures as text
 * and not by exception codes. Write goes through a fixed order: write, fsync, close, rename, then
 * fsync of the folder; renaming earlier could put a name on contents not yet on disk. SetAside
 * moves an unusable file away, leaving its path free for the next Write.
 */
#include "progression/SaveFile.h"

#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

namespace df::SaveFile {
namespace fs = std::filesystem;

namespace {

// Call it straight after the failing call, before another one changes errno.
std::string LastError() { return std::strerror(errno); }

bool WriteAll(int fd, std::span<const uint8_t> bytes) {
    while (!bytes.empty()) {
        // A write may take only part of the bytes; the loop goes on with the rest.
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        bytes = bytes.subspan(size_t(written));
    }
    return true;
}

// Makes the rename itself survive a power cut; a failure here loses nothing already written.
void SyncFolder(const fs::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

ReadResult Read(const std::string& path) {
    std::error_code code;
    const fs::file_status status = fs::status(path, code);
    // Comes before the check of code, because a missing file can set code as well.
    if (status.type() == fs::file_type::not_found) return {};
    if (code) return {ReadStatus::unreadable, {}, code.message()};
    if (status.type() != fs::file_type::regular) return {ReadStatus::unreadable, {}, "it is not a regular file"};
    const uintmax_t size = fs::file_size(path, code);
    if (code) return {ReadStatus::unreadable, {}, code.message()};
    if (size > kMaxFileBytes) return {ReadStatus::unreadable, {}, "it is far too large"};

    std::ifstream file(path, std::ios::binary);
    ReadResult result{ReadStatus::ok, std::vector<uint8_t>(size), {}};
    file.read(reinterpret_cast<char*>(result.bytes.data()), std::streamsize(size));
    // Catches a file that shrank or grew after its size was taken. An empty file passes, with no
    // bytes.
    if (!file || file.peek() != std::ifstream::traits_type::eof())
        return {ReadStatus::unreadable, {}, "it could not be read whole"};
    return result;
}

bool Write(const std::string& path, std::span<const uint8_t> bytes, std::string& error) {
    const fs::path target(path);
    std::error_code code;
    fs::create_directories(target.parent_path(), code);
    if (code) {
        error = "cannot create its folder: " + code.message();
        return false;
    }
    // Staying in the target's folder keeps the rename within one file system; the process id keeps
    // two processes from sharing a temporary file.
    const std::string temporary = path + ".tmp-" + std::to_string(::getpid());
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0) {
        error = "cannot create a temporary file: " + LastError();
        return false;
    }
    bool ok = WriteAll(fd, bytes) && ::fsync(fd) == 0;
    if (!ok) error = "cannot write: " + LastError();
    // Closes after a failed write too, but keeps the first error message.
    if (::close(fd) != 0 && ok) {
        ok = false;
        error = "cannot write: " + LastError();
    }
    if (ok && ::rename(temporary.c_str(), path.c_str()) != 0) {
        ok = false;
        error = "cannot replace the old file: " + LastError();
    }
    if (!ok) {
        ::unlink(temporary.c_str());
        return false;
    }
    SyncFolder(target.parent_path());
    return true;
}

std::string SetAside(const std::string& path, std::string& error) {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    const std::string stem = path + ".bad-" + std::to_string(std::chrono::duration_cast<std::chrono::seconds>(now).count());
    std::error_code code;
    for (int attempt = 1; attempt <= 100; ++attempt) {
        // For "a.json" at second 100 the names run "a.json.bad-100", "a.json.bad-100-2" and so on
        // up to "-100".
        const std::string aside = attempt == 1 ? stem : stem + "-" + std::to_string(attempt);
        // A name whose existence cannot be determined is skipped like a taken one.
        if (fs::exists(aside, code) || code) continue;
        fs::rename(path, aside, code);
        if (!code) return aside;
        error = code.message();
        return {};
    }
    error = "no free name to move it to";
    return {};
}

}  // namespace df::SaveFile
