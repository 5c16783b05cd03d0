// Memory for scene objects, components and tweens, by size in steps of a cache line: handed out from large
// blocks in the order asked for, so what is made together lies together, and reused last freed first.
// A size class past a few megabytes (a crowd of monsters) takes its blocks as huge pages.
// Every piece starts on a cache line. Under the address sanitizer every piece is its own allocation,
// so a use after free is still caught.
#pragma once
#include <cstddef>
#include <new>

namespace df::ObjectPool {

inline constexpr size_t kLine = 64;

void* Allocate(size_t size);
void Free(void* memory, size_t size);

}  // namespace df::ObjectPool

// The class-level allocation of a pooled type, for its declaration.
#define DF_POOLED_ALLOCATION                                                                           \
    static void* operator new(size_t size) { return ::df::ObjectPool::Allocate(size); }              \
    static void* operator new(size_t size, std::align_val_t) { return ::df::ObjectPool::Allocate(size); } \
    static void operator delete(void* memory, size_t size) { ::df::ObjectPool::Free(memory, size); } \
    static void operator delete(void* memory, size_t size, std::align_val_t) {                        \
        ::df::ObjectPool::Free(memory, size);                                                         \
    }
