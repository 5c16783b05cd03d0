// Any bytes given to the save decoders are refused or accepted cleanly, and whatever is
// accepted encodes to bytes that decode to the same record.
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>

#include "progression/SaveCodec.h"

namespace {

template <class Record>
void CheckDecoder(std::span<const uint8_t> bytes) {
    std::string error;
    const auto record = df::DecodeRecord<Record>(bytes, error);
    if (!record) {
        if (error.empty()) std::abort();  // a refusal must say why
        return;
    }
    const auto again = df::DecodeRecord<Record>(df::EncodeRecord(*record), error);
    if (!again || !(*again == *record)) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::span<const uint8_t> bytes(data, size);
    CheckDecoder<df::GameData>(bytes);
    CheckDecoder<df::HistoryData>(bytes);
    CheckDecoder<df::OptionsData>(bytes);
    return 0;
}
