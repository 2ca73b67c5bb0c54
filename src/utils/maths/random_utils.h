#pragma once

#include <limits>

#include "engine/core/per_run.h"
#include "engine/core/random.h"

namespace Piecemeal::Tessavine::Utils {

/// A whole number from 0 to 2^31 - 1.
inline int NextInt(RandomSource& random) { return random.Between(0, std::numeric_limits<int>::max()); }

/// The generator that the functions named by `Tag` keep to themselves. It is seeded from the run's
/// shared one on first use, so a run can still be replayed.
template <class Tag>
RandomSource& OwnRandom() {
  struct Own {
    RandomSource source{static_cast<uint32_t>(NextInt(PerRun<RandomSource>()))};
  };
  return PerRun<Own>().source;
}

namespace RandomUtils {

/// True or false with equal chance.
inline bool CoinFlip() { return OwnRandom<struct Coin>().Between(0, 9) > 4; }

}  // namespace RandomUtils

namespace RandomExtensions {

inline float NextFloat(RandomSource& random, float max = 1) { return random.Range(0, max); }
inline float NextFloat(RandomSource& random, float min, float max) { return random.Range(min, max); }

}  // namespace RandomExtensions
}  // namespace Piecemeal::Tessavine::Utils
