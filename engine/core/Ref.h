// Weak handle to an object that can die: null once the object is gone.
#pragma once
#include <cstddef>

#include "engine/core/Object.h"

namespace df {

template <typename T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) {
        if (object) {
            index_ = object->handleIndex();
            generation_ = object->handleGeneration();
        }
    }
    template <typename U>
    Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.get())) {}

    T* get() const { return static_cast<T*>(ObjectTable::Resolve(index_, generation_)); }
    // The same handle: the same object, alive or not, without looking it up.
    bool SameHandle(const Ref& other) const { return index_ == other.index_ && generation_ == other.generation_; }
    operator T*() const { return get(); }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }

private:
    uint32_t index_ = 0;
    uint32_t generation_ = 0;
};

}  // namespace df
