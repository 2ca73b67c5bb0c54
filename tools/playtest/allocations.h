#pragma once

#include <cstddef>

namespace Piecemeal::Playtest {

/// How often this thread has called `new`. Always 0 under the address sanitizer, which has its own `new`.
size_t AllocationCount();

}  // namespace Piecemeal::Playtest
