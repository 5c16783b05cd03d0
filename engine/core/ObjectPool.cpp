#include "engine/core/ObjectPool.h"

#include <new>
#include <sys/mman.h>
#include <vector>

namespace df::ObjectPool {
namespace {

constexpr size_t kBlockBytes = size_t(1) << 16;
constexpr size_t kHugeBlockBytes = size_t(2) << 20, kHugeAfterBytes = size_t(8) << 20;
constexpr size_t kLargest = 2048;  // larger pieces go to the general allocator
constexpr size_t kClasses = kLargest / kLine + 1;

struct FreePiece {
    FreePiece* next;
};

struct SizeClass {
    FreePiece* freed = nullptr;
    char* next = nullptr;  // the unused rest of the newest block
    char* end = nullptr;
    size_t blockBytes = 0;  // taken so far
};

// Blocks are never given back: the pieces in them are reused. Kept reachable for leak checkers.
struct Pools {
    SizeClass classes[kClasses];
    std::vector<void*> blocks;
};

Pools& ThePools() {
    static Pools* pools = new Pools;
    return *pools;
}

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kPooled = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kPooled = false;
#else
constexpr bool kPooled = true;
#endif
#else
constexpr bool kPooled = true;
#endif

size_t Rounded(size_t size) { return (size + kLine - 1) / kLine * kLine; }

}  // namespace

void* Allocate(size_t size) {
    const size_t bytes = Rounded(size == 0 ? 1 : size);
    if (!kPooled || bytes > kLargest) return ::operator new(bytes, std::align_val_t(kLine));
    Pools& pools = ThePools();
    SizeClass& c = pools.classes[bytes / kLine];
    if (FreePiece* piece = c.freed) {
        c.freed = piece->next;
        return piece;
    }
    if (size_t(c.end - c.next) < bytes) {
        // A crowd of thousands fills huge pages, so walking it costs no page-table lookups.
        const bool huge = c.blockBytes >= kHugeAfterBytes;
        const size_t block = huge ? kHugeBlockBytes : kBlockBytes;
        c.next = static_cast<char*>(::operator new(block, std::align_val_t(huge ? kHugeBlockBytes : kLine)));
#ifdef MADV_HUGEPAGE
        if (huge) madvise(c.next, block, MADV_HUGEPAGE);
#endif
        c.end = c.next + block / bytes * bytes;
        c.blockBytes += block;
        pools.blocks.push_back(c.next);
    }
    void* piece = c.next;
    c.next += bytes;
    return piece;
}

void Free(void* memory, size_t size) {
    if (!memory) return;
    const size_t bytes = Rounded(size == 0 ? 1 : size);
    if (!kPooled || bytes > kLargest) {
        ::operator delete(memory, std::align_val_t(kLine));
        return;
    }
    SizeClass& c = ThePools().classes[bytes / kLine];
    c.freed = new (memory) FreePiece{c.freed};
}

}  // namespace df::ObjectPool
