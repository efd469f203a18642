// Counts the calls of operator new in the benchmark program.
#pragma once

#include <cstdint>

std::uint64_t AllocationCount();
