// Shared by the save tests: a fresh data folder per test, and save streams laid out by hand
// in the order the .NET binary object format gives, independent of the game's writer.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <string>
#include <vector>

#include "engine/platform/Application.h"
#include "engine/platform/Log.h"

namespace df::test {

using ByteVector = std::vector<uint8_t>;

// Lays out binary save streams byte by byte and gives each save test a private data folder. A
// Stream holds the header ids, names and members; its Build passes them through Bytes, which
// appends to one buffer and returns itself so calls chain, and the result can go to disk with
// WriteBytes. SaveFolderTest points Application at the new folder in SetUp and back in TearDown.
// That path and the log are shared by the whole process, so a fixture that overrides either method
// must still call the one here.
class Bytes {
public:
    Bytes& raw(std::initializer_list<uint8_t> values) {
        data.insert(data.end(), values);
        return *this;
    }
    Bytes& raw(const ByteVector& values) {
        data.insert(data.end(), values.begin(), values.end());
        return *this;
    }
    Bytes& i32(int32_t value) {
        // Low byte first. The cast to unsigned comes before the shift, so negative values keep
        // their bit pattern: 258 gives 02 01 00 00 and -1 gives FF FF FF FF.
        for (int i = 0; i < 4; ++i) data.push_back(uint8_t(uint32_t(value) >> (8 * i)));
        return *this;
    }
    // Length as 7-bit groups, low first, high bit meaning "more follows".
    Bytes& str(std::string_view text) {
        uint32_t length = uint32_t(text.size());
        // The narrowing cast keeps only the low byte. For 300 characters the loop writes AC and
        // leaves 2, which follows as 02; an empty text writes the single byte 00.
        for (; length >= 0x80; length >>= 7) data.push_back(uint8_t(length | 0x80));
        data.push_back(uint8_t(length));
        data.insert(data.end(), text.begin(), text.end());
        return *this;
    }
    operator ByteVector() const { return data; }

private:
    ByteVector data;
};

inline constexpr uint8_t kBoolean = 1, kInt32 = 8, kSingle = 11;
inline const std::string kGameLibrary = "Deepfield, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";

struct StreamMember {
    std::string name;
    uint8_t primitiveType;
    ByteVector value;
    uint8_t binaryType = 0;  // 0 = primitive
};

// One class object with its members, as a single-object stream.
struct Stream {
    std::string library = kGameLibrary;
    std::string className;
    std::vector<StreamMember> members;
    // Each id can be set by itself, so a test can make the root differ from the object, or the
    // class name a library other than the declared one.
    int32_t rootId = 1, objectId = 1, majorVersion = 1, libraryId = 2, classLibraryId = 2;
    ByteVector end = {0x0B};

    ByteVector Build() const {
        Bytes out;
        out.raw({0x00}).i32(rootId).i32(-1).i32(majorVersion).i32(0);
        out.raw({0x0C}).i32(libraryId).str(library);
        out.raw({0x05}).i32(objectId).str(className).i32(int32_t(members.size()));
        // The layout goes by column, not by member: all names, then all binary types, all
        // primitive types and, after the library id, all values. Every loop must keep the same
        // member order.
        for (const auto& member : members) out.str(member.name);
        for (const auto& member : members) out.raw({member.binaryType});
        for (const auto& member : members) out.raw({member.primitiveType});
        out.i32(classLibraryId);
        for (const auto& member : members) out.raw(member.value);
        return out.raw(end);
    }
};

inline StreamMember Flag(std::string name, bool on) { return {std::move(name), kBoolean, {uint8_t(on)}}; }
inline StreamMember Int(std::string name, int32_t value) { return {std::move(name), kInt32, Bytes().i32(value)}; }

// A file that can't be opened reads as an empty vector, just like an empty file.
inline ByteVector ReadBytes(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

inline void WriteBytes(const std::filesystem::path& path, const ByteVector& bytes) {
    std::ofstream file(path, std::ios::binary);
    file.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

// Each test gets an empty data folder of its own and a clear log.
class SaveFolderTest : public testing::Test {
protected:
    void SetUp() override {
        // Read before the path is replaced: the new folder lies below the old one, and TearDown
        // needs the old one to put back.
        previousFolder = Application::persistentDataPath();
        static int counter = 0;
        folder = std::filesystem::path(previousFolder) / ("save-case-" + std::to_string(++counter));
        // The counter starts again with each process, so a folder of the same number may remain
        // from an earlier run.
        std::filesystem::remove_all(folder);
        Application::SetPersistentDataPath(folder.string());
        // Called for its effect alone, as the result is dropped. The log is cleared after it, so
        // nothing written up to here counts in a test.
        Application::persistentDataPath();
        LogBuffer::Clear();
    }
    void TearDown() override {
        Application::SetPersistentDataPath(previousFolder);
        std::error_code ignored;
        // A test may have taken the folder's rights away, which would stop the removal. The error
        // code keeps both calls from throwing.
        std::filesystem::permissions(folder, std::filesystem::perms::owner_all, ignored);
        std::filesystem::remove_all(folder, ignored);
    }

    // Expects a name with a leading separator and cuts it off: "/a" gives folder/a. With the slash
    // kept, the right side would be an absolute path and replace the folder.
    std::filesystem::path File(std::string_view fileName) const { return folder / fileName.substr(1); }

    std::vector<std::string> FolderEntries() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename());
        // The directory iterator promises no order, so the names are sorted to compare with a
        // fixed list.
        std::sort(names.begin(), names.end());
        return names;
    }

    size_t WarningCount() const {
        size_t count = 0;
        for (const auto& line : LogBuffer::Lines()) count += line.level == LogLevel::warning;
        return count;
    }

    std::string previousFolder;
    std::filesystem::path folder;
};

}  // namespace df::test
