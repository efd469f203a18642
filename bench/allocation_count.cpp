/*
 * Replaces the program's global operator new and delete with versions built on malloc and free,
 * which keep two relaxed atomic totals for the getters to read.
 */
#include "allocation_count.h"

#include <malloc.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
std::atomic<std::uint64_t> allocations;
std::atomic<std::uint64_t> heapBytes;
}  // namespace

std::uint64_t AllocationCount() {
    return allocations;
}

std::uint64_t HeapBytes() {
    return heapBytes;
}

void* operator new(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    void* memory = std::malloc(size > 0 ? size : 1);
    if (!memory) throw std::bad_alloc();
    // Adds the usable size, not the requested one, since delete can ask for that figure again.
    heapBytes.fetch_add(malloc_usable_size(memory), std::memory_order_relaxed);
    return memory;
}

void operator delete(void* memory) noexcept {
    // Has to come before the free, while the block can still be measured.
    heapBytes.fetch_sub(malloc_usable_size(memory), std::memory_order_relaxed);
    std::free(memory);
}

void operator delete(void* memory, std::size_t /*size*/) noexcept {
    operator delete(memory);
}
