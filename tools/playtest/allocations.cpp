/*
 * Outside the address sanitizer, replaces the global `new` and `delete` to count allocations, with
 * a tally for each thread that needs no locking.
 */
#include "playtest/allocations.h"

#include <algorithm>
#include <cstdlib>
#include <new>

namespace {

thread_local size_t allocations = 0;

}  // namespace

size_t Piecemeal::Playtest::AllocationCount() { return allocations; }

#ifndef __SANITIZE_ADDRESS__
void* operator new(size_t bytes) {
  ++allocations;
  // `malloc(0)` may return null, which would pass for a lack of memory.
  if (void* memory = std::malloc(std::max<size_t>(bytes, 1))) return memory;
  throw std::bad_alloc();
}

void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, size_t) noexcept { std::free(memory); }
#endif
