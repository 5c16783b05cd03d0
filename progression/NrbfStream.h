// Byte-level reading and writing of the .NET binary object format our save files use.
// Header-only so the fuzz target compiles it with its sanitizers and coverage.
#pragma once
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "engine/math/BitCast.h"

namespace df::nrbf {

enum RecordType : uint8_t {
    SerializedStreamHeader = 0,
    ClassWithMembersAndTypes = 5,
    MessageEnd = 11,
    BinaryLibrary = 12,
};

enum BinaryType : uint8_t { Primitive = 0 };

enum class PrimitiveType : uint8_t { Boolean = 1, Int32 = 8, Single = 11 };

// All numbers are little-endian; strings carry a 7-bit variable-length byte count, then UTF-8.
class Writer {
public:
    void Byte(uint8_t value) { bytes.push_back(value); }
    void Int32(int32_t value) { Raw(uint32_t(value)); }
    void Single(float value) { Raw(BitCast<uint32_t>(value)); }
    void Bool(bool value) { Byte(value ? 1 : 0); }
    void String(std::string_view text) {
        for (uint32_t length = uint32_t(text.size());; length >>= 7) {
            if (length < 0x80) { Byte(uint8_t(length)); break; }
            Byte(uint8_t(length | 0x80));
        }
        bytes.insert(bytes.end(), text.begin(), text.end());
    }
    std::vector<uint8_t> Take() { return std::move(bytes); }

private:
    void Raw(uint32_t value) {
        for (int shift = 0; shift < 32; shift += 8) Byte(uint8_t(value >> shift));
    }
    std::vector<uint8_t> bytes;
};

// Never reads past the end: after the first failure every read returns zero and Error() says why.
class Reader {
public:
    explicit Reader(std::span<const uint8_t> data) : data(data) {}

    uint8_t Byte() {
        if (!Need(1)) return 0;
        return data[offset++];
    }
    int32_t Int32() { return int32_t(Raw()); }
    float Single() { return BitCast<float>(Raw()); }

    // The view points into the input; lengths above maxBytes are refused before anything is read.
    std::string_view String(size_t maxBytes) {
        uint32_t length = 0;
        for (int shift = 0;; shift += 7) {
            const uint8_t part = Byte();
            if (error) return {};
            if (shift == 28 && part > 0x07) return Fail("a string length is malformed");
            length |= uint32_t(part & 0x7F) << shift;
            if (!(part & 0x80)) break;
        }
        if (length > maxBytes) return Fail("a string is implausibly long");
        if (!Need(length)) return {};
        const std::string_view text(reinterpret_cast<const char*>(data.data() + offset), length);
        offset += length;
        return text;
    }

    bool AtEnd() const { return offset == data.size(); }
    const char* Error() const { return error; }  // the first failure, or null

private:
    uint32_t Raw() {
        if (!Need(4)) return 0;
        uint32_t value = 0;
        for (int i = 0; i < 4; ++i) value |= uint32_t(data[offset + i]) << (8 * i);
        offset += 4;
        return value;
    }
    bool Need(size_t count) {
        if (!error && count <= data.size() - offset) return true;
        if (!error) error = "the file ends early";
        return false;
    }
    std::string_view Fail(const char* why) {
        if (!error) error = why;
        return {};
    }

    std::span<const uint8_t> data;
    size_t offset = 0;
    const char* error = nullptr;
};

}  // namespace df::nrbf
