// Counts the calls of operator new in the benchmark program, and the bytes that those calls hold.
#pragma once

#include <cstdint>

std::uint64_t AllocationCount();
// What the blocks that operator new handed out and that are not yet deleted take, as the allocator sized them.
std::uint64_t HeapBytes();
