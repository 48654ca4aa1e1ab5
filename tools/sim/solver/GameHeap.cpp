// Gives everything the game allocates one block of memory of its own, so that a savestate can copy the whole game in
// one go and go back to it cheaply.

#include "solver/GameHeap.h"

#include <box2d/box2d.h>
#include <sys/mman.h>

#include <array>
#include <bit>
#include <cstdlib>
#include <new>
#include <stdexcept>
#include <utility>

namespace {

constexpr std::size_t capacity = 256 << 20;
/// The alignment of blocks, and the size of the header that holds a block's size class.
constexpr std::size_t grain = 16;
/// Blocks of up to this many grains have a class for each size; larger ones for each power of two.
constexpr std::size_t smallGrains = 256;

// Being static, the books are saved and restored along with the blocks.
std::byte* base = nullptr;
std::size_t top = 0;
std::array<void*, smallGrains + 64> freeLists{};
// Not being static data, this is not.
thread_local bool inUse = false;

std::size_t& sizeClassOf(void* block) {
    return *reinterpret_cast<std::size_t*>(static_cast<std::byte*>(block) - grain);
}

[[maybe_unused]] void* allocate(std::size_t bytes) {
    if (!inUse) {
        if (void* block = std::malloc(bytes))
            return block;
        throw std::bad_alloc();
    }
    std::size_t grains = bytes / grain + 1;
    std::size_t sizeClass = grains;
    if (grains > smallGrains) {
        grains = std::bit_ceil(grains);
        sizeClass = smallGrains + std::bit_width(grains);
    }
    if (void* block = freeLists[sizeClass]) {
        freeLists[sizeClass] = *static_cast<void**>(block);
        return block;
    }
    if (grains >= (capacity - top) / grain)
        throw std::bad_alloc();
    void* block = base + top + grain;
    top += (grains + 1) * grain;
    sizeClassOf(block) = sizeClass;
    return block;
}

[[maybe_unused]] void deallocate(void* block) {
    if (base && block >= base && block < base + capacity)
        *static_cast<void**>(block) = std::exchange(freeLists[sizeClassOf(block)], block);
    else
        std::free(block);
}

} // namespace

#ifdef __SANITIZE_ADDRESS__
constexpr bool replacesAllocation = false; // The sanitizer needs its own.
#else
constexpr bool replacesAllocation = true;

void* operator new(std::size_t bytes) {
    return allocate(bytes);
}
void operator delete(void* block) noexcept {
    deallocate(block);
}
void operator delete(void* block, std::size_t /*bytes*/) noexcept {
    deallocate(block);
}
void* b2Alloc_Default(int32 bytes) {
    return allocate(bytes);
}
void b2Free_Default(void* block) {
    deallocate(block);
}
#endif

namespace sim {

GameHeap::Use::Use() {
    if (!replacesAllocation)
        throw std::runtime_error("the solver does not run under the address sanitizer");
    if (!base) {
        void* memory = mmap(nullptr, capacity, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (memory == MAP_FAILED)
            throw std::bad_alloc();
        base = static_cast<std::byte*>(memory);
    }
    inUse = true;
}

GameHeap::Use::~Use() {
    inUse = false;
}

std::span<std::byte> GameHeap::used() {
    return {base, top};
}

} // namespace sim
