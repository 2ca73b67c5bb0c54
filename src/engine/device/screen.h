#pragma once

#include "engine/core/maths.h"
#include "engine/core/per_run.h"

namespace Piecemeal {

/// The surface that the game is shown on. It may change between frames.
struct Screen {
  static Screen& Current() { return PerRun<Screen>(); }

  Vector2Int size{540, 960};  ///< Pixels.
  float dotsPerInch = 160;
};

}  // namespace Piecemeal
