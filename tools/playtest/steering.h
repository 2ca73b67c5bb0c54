#pragma once

#include "playtest/driver.h"

namespace Piecemeal::Playtest {

/// Drags the runner to `x` on the track, no faster than a thumb would, and keeps it there until it has passed
/// `z`. The finger stays down. Raises a `ScriptError` when the runner stops or its level ends first.
void Steer(Driver& driver, float x, float z);

}  // namespace Piecemeal::Playtest
