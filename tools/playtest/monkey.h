#pragma once

#include "engine/core/random.h"
#include "playtest/driver.h"

namespace Piecemeal::Playtest {

/// Taps, drags and switches the focus and the network at random, and leaves both on and the finger lifted.
void PlayAtRandom(Driver& driver, RandomSource& random, float seconds);

}  // namespace Piecemeal::Playtest
