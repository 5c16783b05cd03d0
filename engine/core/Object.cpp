/*
 * Gives each live Object a slot in a global table, and resolves an index and generation back to
 * it. The destructor raises the slot's generation before the slot is reused: a handle (5, 1)
 * yields null once its object dies, even when a new object sits there as (5, 2). The tables have
 * no lock, so objects must be made and destroyed on one thread.
 */
#include "engine/core/Object.h"

#include <vector>

namespace df {
namespace {
struct Slot {
    Object* object = nullptr;
    uint32_t generation = 1;
};
std::vector<Slot> slots(1);  // slot 0 is never used, so a zero handle is always null
std::vector<uint32_t> freeSlots;
size_t liveCount = 0;
uint64_t goneCount = 0;
}  // namespace

Object::Object() {
    if (freeSlots.empty()) {
        handleIndex_ = uint32_t(slots.size());
        slots.push_back({});
    } else {
        handleIndex_ = freeSlots.back();
        freeSlots.pop_back();
    }
    slots[handleIndex_].object = this;
    handleGeneration_ = slots[handleIndex_].generation;
    ++liveCount;
}

Object::~Object() {
    Slot& slot = slots[handleIndex_];
    slot.object = nullptr;
    if (++slot.generation == 0) slot.generation = 1;  // generation 0 marks a null handle
    freeSlots.push_back(handleIndex_);
    --liveCount;
    ++goneCount;
}

Object* ObjectTable::Resolve(uint32_t index, uint32_t generation) {
    // An index past the table is answered with null, not read.
    if (index >= slots.size()) return nullptr;
    const Slot& slot = slots[index];
    return slot.generation == generation ? slot.object : nullptr;
}

size_t ObjectTable::LiveCount() { return liveCount; }

uint64_t ObjectTable::GoneCount() { return goneCount; }

}  // namespace df
