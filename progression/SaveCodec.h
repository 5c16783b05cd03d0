// Turns a save record into the bytes of its file and back (.NET binary object format).
// The reader accepts one object of the expected class whatever library wrote it, matches
// members by name so their order is free, and refuses anything else with a reason.
// Header-only so the fuzz target compiles it with its sanitizers and coverage.
#pragma once
#include <bitset>
#include <cmath>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "progression/NrbfStream.h"
#include "progression/SaveRecords.h"

namespace df {

inline constexpr std::string_view kSaveLibraryName = "Deepfield, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";

namespace save_codec {

constexpr int32_t kRootId = 1;
constexpr int32_t kLibraryId = 2;
constexpr size_t kMaxStringBytes = 1024;  // names are short; anything longer is damage

template <class Record>
constexpr nrbf::PrimitiveType TypeOf(const RecordMember<Record>& member) {
    constexpr nrbf::PrimitiveType byIndex[] = {nrbf::PrimitiveType::Boolean, nrbf::PrimitiveType::Int32,
                                               nrbf::PrimitiveType::Single};
    return byIndex[member.field.index()];
}

// A name from the file made safe for one log line.
inline std::string Printable(std::string_view text) {
    std::string out;
    for (const char c : text.substr(0, 48)) out += (c >= 0x20 && c < 0x7F) ? c : '?';
    return out;
}

// Records from earlier builds may carry a namespace ("Game.GameData").
inline bool IsClassName(std::string_view name, std::string_view className) {
    return name == className ||
           (name.size() > className.size() && name.ends_with(className) && name[name.size() - className.size() - 1] == '.');
}

inline void WriteValue(nrbf::Writer& out, bool value) { out.Bool(value); }
inline void WriteValue(nrbf::Writer& out, int32_t value) { out.Int32(value); }
inline void WriteValue(nrbf::Writer& out, float value) { out.Single(value); }

inline bool ReadValue(nrbf::Reader& in, bool& value) {
    const uint8_t byte = in.Byte();
    value = byte == 1;
    return byte <= 1;
}
inline bool ReadValue(nrbf::Reader& in, int32_t& value) {
    value = in.Int32();
    return true;
}
inline bool ReadValue(nrbf::Reader& in, float& value) {
    value = in.Single();
    return std::isfinite(value);
}

// Stream header and library record; returns why not, or null.
inline const char* ReadPreamble(nrbf::Reader& in, int32_t& rootId, int32_t& libraryId) {
    if (in.Byte() != nrbf::SerializedStreamHeader) return "it does not start with a stream header";
    rootId = in.Int32();
    in.Int32();  // header id, unused by single-object streams
    const int32_t majorVersion = in.Int32();
    const int32_t minorVersion = in.Int32();
    if (majorVersion != 1 || minorVersion != 0) return "its format version is unknown";
    if (in.Byte() != nrbf::BinaryLibrary) return "it has no library record";
    libraryId = in.Int32();
    in.String(kMaxStringBytes);  // any library name will do
    return nullptr;
}

}  // namespace save_codec

template <class Record>
std::vector<uint8_t> EncodeRecord(const Record& record) {
    using namespace save_codec;
    constexpr auto& members = RecordFormat<Record>::members;
    nrbf::Writer out;
    out.Byte(nrbf::SerializedStreamHeader);
    out.Int32(kRootId);
    out.Int32(-1);
    out.Int32(1);
    out.Int32(0);
    out.Byte(nrbf::BinaryLibrary);
    out.Int32(kLibraryId);
    out.String(kSaveLibraryName);
    out.Byte(nrbf::ClassWithMembersAndTypes);
    out.Int32(kRootId);
    out.String(RecordFormat<Record>::className);
    out.Int32(int32_t(members.size()));
    for (const auto& member : members) out.String(member.name);
    for (size_t i = 0; i < members.size(); ++i) out.Byte(nrbf::Primitive);
    for (const auto& member : members) out.Byte(uint8_t(TypeOf(member)));
    out.Int32(kLibraryId);
    for (const auto& member : members)
        std::visit([&](auto field) { WriteValue(out, record.*field); }, member.field);
    out.Byte(nrbf::MessageEnd);
    return out.Take();
}

// On refusal, error says why in a few words fit for a log line.
template <class Record>
std::optional<Record> DecodeRecord(std::span<const uint8_t> bytes, std::string& error) {
    using namespace save_codec;
    constexpr auto& members = RecordFormat<Record>::members;
    constexpr size_t count = members.size();
    nrbf::Reader in(bytes);
    const auto refuse = [&](std::string why) -> std::optional<Record> {
        error = in.Error() ? in.Error() : std::move(why);
        return std::nullopt;
    };

    int32_t rootId = 0, libraryId = 0;
    if (const char* why = ReadPreamble(in, rootId, libraryId)) return refuse(why);
    if (in.Byte() != nrbf::ClassWithMembersAndTypes) return refuse("it holds no class record");
    if (in.Int32() != rootId) return refuse("its first object is not the root");
    const std::string_view className = in.String(kMaxStringBytes);
    if (!IsClassName(className, RecordFormat<Record>::className))
        return refuse("it holds a '" + Printable(className) + "' record");
    if (in.Int32() != int32_t(count)) return refuse("its member count is wrong");

    std::array<size_t, count> order{};  // file position -> our member
    std::bitset<count> seen;
    for (size_t i = 0; i < count; ++i) {
        const std::string_view name = in.String(kMaxStringBytes);
        size_t index = 0;
        while (index < count && members[index].name != name) ++index;
        if (index == count) return refuse("it has an unknown member '" + Printable(name) + "'");
        if (seen[index]) return refuse("it lists member '" + Printable(name) + "' twice");
        seen[index] = true;
        order[i] = index;
    }
    for (size_t i = 0; i < count; ++i)
        if (in.Byte() != nrbf::Primitive) return refuse("member '" + std::string(members[order[i]].name) + "' is not a plain value");
    for (size_t i = 0; i < count; ++i)
        if (in.Byte() != uint8_t(TypeOf(members[order[i]])))
            return refuse("member '" + std::string(members[order[i]].name) + "' has the wrong type");
    if (in.Int32() != libraryId) return refuse("its class names an unknown library");

    Record record{};
    for (size_t i = 0; i < count; ++i) {
        const auto& member = members[order[i]];
        const bool valid = std::visit([&](auto field) { return ReadValue(in, record.*field); }, member.field);
        if (!valid) return refuse("member '" + std::string(member.name) + "' has an impossible value");
    }
    if (in.Byte() != nrbf::MessageEnd) return refuse("it has more than one object");
    if (!in.AtEnd()) return refuse("it has bytes after its end");
    if (in.Error()) return refuse("");
    return record;
}

}  // namespace df
