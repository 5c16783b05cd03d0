// Base of everything a handle can point at; a slot in the handle table.
#pragma once
#include <cstddef>
#include <cstdint>

namespace df {

class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    uint32_t handleIndex() const { return handleIndex_; }
    uint32_t handleGeneration() const { return handleGeneration_; }

private:
    uint32_t handleIndex_;
    uint32_t handleGeneration_;
};

namespace ObjectTable {
Object* Resolve(uint32_t index, uint32_t generation);
size_t LiveCount();
// How many objects have gone so far: while it stays the same, every handle that resolved still does.
uint64_t GoneCount();
}  // namespace ObjectTable

}  // namespace df
