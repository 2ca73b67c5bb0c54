#pragma once

#include <functional>

namespace Piecemeal {

/// Runs `work(part)` for each part from 0 to `parts - 1`, spread over the calling thread and up to three
/// threads that wait for such work, and returns once every part is done. The parts run at the same time,
/// so each must touch only what is its own; `work` must not raise.
void InParallel(int parts, const std::function<void(int part)>& work);

}  // namespace Piecemeal
