// Every host call and every drawn path makes and drops a few small blocks, and Wine's heap took a quarter of
// the time of the biggest jobs. So some blocks of each small size are kept at hand. The workbench has one
// thread.
#include <cstdlib>
#include <new>

namespace {

constexpr size_t kStep = 16, kLargestKept = 512, kMostKept = 64;

struct Shelf {
    void* blocks[kMostKept];
    size_t count;
};
Shelf shelves[kLargestKept / kStep];

}  // namespace

void* operator new(size_t size) {
    if (size - 1 < kLargestKept) {
        Shelf& shelf = shelves[(size - 1) / kStep];
        if (shelf.count > 0) return shelf.blocks[--shelf.count];
        size = (size + kStep - 1) / kStep * kStep;
    }
    void* block = std::malloc(size);
    if (!block) throw std::bad_alloc();
    return block;
}

void operator delete(void* block) noexcept { std::free(block); }

void operator delete(void* block, size_t size) noexcept {
    Shelf* shelf = block && size - 1 < kLargestKept ? &shelves[(size - 1) / kStep] : nullptr;
    if (shelf && shelf->count < kMostKept)
        shelf->blocks[shelf->count++] = block;
    else
        std::free(block);
}
