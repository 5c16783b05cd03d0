#include "engine/platform/SafeFile.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

#include <fcntl.h>
#include <signal.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/platform/Application.h"

namespace df::SafeFile {
namespace fs = std::filesystem;

namespace {

constexpr std::string_view kTemporaryMark = ".tmp-";
constexpr int kNameAttempts = 100;

std::string LastError() { return std::strerror(errno); }

// Closes on every path out.
struct FileDescriptor {
    int fd = -1;
    ~FileDescriptor() {
        if (fd >= 0) ::close(fd);
    }
    bool Close() {
        const int closing = fd;
        fd = -1;
        return ::close(closing) == 0;
    }
};

bool WriteAll(int fd, std::span<const uint8_t> bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        bytes = bytes.subspan(size_t(written));
    }
    return true;
}

bool durable = true;

// Makes the rename itself survive a power cut; a failure here loses nothing already written.
void SyncFolder(const fs::path& folder) {
    if (!durable) return;
    FileDescriptor dir{::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
    if (dir.fd >= 0) ::fsync(dir.fd);
}

// "<path>.tmp-<pid>-<16 hex digits>": the pid tells a later start whether its writer is gone, the
// random part makes the name one nobody could have planted in advance.
std::string TemporaryName(const std::string& path) {
    uint64_t random = 0;
    if (::getentropy(&random, sizeof random) != 0)  // getrandom's short form, which the browser build has too
        random = uint64_t(std::chrono::steady_clock::now().time_since_epoch().count());
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(random));
    return path + std::string(kTemporaryMark) + std::to_string(::getpid()) + "-" + hex;
}

// The pid of a temporary file's writer, or 0 when the name is not one TemporaryName makes (or the
// pid-only name of earlier builds).
pid_t WriterOf(std::string_view name) {
    const size_t mark = name.rfind(kTemporaryMark);
    if (mark == std::string_view::npos || mark == 0) return 0;
    std::string_view rest = name.substr(mark + kTemporaryMark.size());
    pid_t pid = 0;
    const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), pid);
    if (error != std::errc() || pid <= 0) return 0;
    rest.remove_prefix(size_t(end - rest.data()));
    if (rest.empty()) return pid;
    if (rest.size() != 17 || rest[0] != '-') return 0;
    for (char c : rest.substr(1))
        if (!std::isxdigit(static_cast<unsigned char>(c))) return 0;
    return pid;
}

bool ProcessGone(pid_t pid) { return pid != ::getpid() && ::kill(pid, 0) != 0 && errno == ESRCH; }

// A rename that never replaces what is already at the new name.
bool RenameWithoutReplacing(const std::string& from, const std::string& to) {
#ifdef RENAME_NOREPLACE  // the browser build's C library has neither
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
    if (errno != EINVAL && errno != ENOSYS) return false;
#endif
    // A file system without the flag: the same, with a short gap between the check and the move.
    struct stat ignored;
    if (::lstat(to.c_str(), &ignored) == 0) {
        errno = EEXIST;
        return false;
    }
    if (errno != ENOENT) return false;
    return ::rename(from.c_str(), to.c_str()) == 0;
}

}  // namespace

ReadResult Read(const std::string& path, size_t maxBytes) {
    // Non-blocking, so a pipe planted at the name cannot stall the start.
    FileDescriptor file{::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY)};
    if (file.fd < 0) {
        if (errno == ENOENT || errno == ENOTDIR) return {};
        if (errno == ELOOP) return {ReadStatus::damaged, {}, "it is a link that leads nowhere"};
        return {ReadStatus::unreadable, {}, LastError()};
    }
    struct stat info;
    if (::fstat(file.fd, &info) != 0) return {ReadStatus::unreadable, {}, LastError()};
    if (!S_ISREG(info.st_mode)) return {ReadStatus::damaged, {}, "it is not a regular file"};
    if (uintmax_t(info.st_size) > maxBytes) return {ReadStatus::damaged, {}, "it is far too large"};

    // Room for one byte more than the file said it held, so growth past the limit is seen.
    ReadResult result{ReadStatus::ok, std::vector<uint8_t>(size_t(info.st_size) + 1), {}};
    size_t filled = 0;
    for (;;) {
        if (filled == result.bytes.size()) {
            if (filled > maxBytes) return {ReadStatus::damaged, {}, "it is far too large"};
            result.bytes.resize(std::min(2 * filled, maxBytes + 1));
        }
        const ssize_t got = ::read(file.fd, result.bytes.data() + filled, result.bytes.size() - filled);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return {ReadStatus::unreadable, {}, LastError()};
        if (got == 0) break;
        filled += size_t(got);
    }
    result.bytes.resize(filled);
    return result;
}

bool Write(const std::string& path, std::span<const uint8_t> bytes, std::string& error) {
    const fs::path target(path);
    std::error_code code;
    if (target.has_parent_path()) fs::create_directories(target.parent_path(), code);
    if (code) {
        error = "cannot create its folder: " + code.message();
        return false;
    }
    std::string temporary;
    FileDescriptor file;
    for (int attempt = 0; attempt < kNameAttempts && file.fd < 0; ++attempt) {
        temporary = TemporaryName(path);
        file.fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (file.fd < 0 && errno != EEXIST) break;
    }
    if (file.fd < 0) {
        error = "cannot create a temporary file: " + LastError();
        return false;
    }
    bool ok = WriteAll(file.fd, bytes) && (!durable || ::fsync(file.fd) == 0);
    if (!ok) error = "cannot write: " + LastError();
    if (!file.Close() && ok) {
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
    Application::DataWritten();
    return true;
}

std::string SetAside(const std::string& path, std::string& error) {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    const std::string stem = path + ".bad-" + std::to_string(std::chrono::duration_cast<std::chrono::seconds>(now).count());
    for (int attempt = 1; attempt <= kNameAttempts; ++attempt) {
        const std::string aside = attempt == 1 ? stem : stem + "-" + std::to_string(attempt);
        if (RenameWithoutReplacing(path, aside)) {
            Application::DataWritten();
            return aside;
        }
        if (errno != EEXIST) {
            error = LastError();
            return {};
        }
    }
    error = "no free name to move it to";
    return {};
}

int RemoveStaleTemporaries(const std::string& folder) {
    int removed = 0;
    std::error_code code;
    for (fs::directory_iterator entry(folder, code), end; !code && entry != end; entry.increment(code)) {
        const pid_t writer = WriterOf(entry->path().filename().native());
        if (writer == 0 || !ProcessGone(writer)) continue;
        // A link of that name is removed itself; what it points at is never touched.
        if (::unlink(entry->path().c_str()) == 0) ++removed;
    }
    return removed;
}

void SetDurable(bool flushToDisk) { durable = flushToDisk; }

}  // namespace df::SafeFile
