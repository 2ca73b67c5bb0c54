/*
 * Checks that parallel parts run exactly once, with a nested request made from inside one of them.
 * Repeated rounds give timing faults a chance to show, and atomic counters keep the counting
 * itself sound across threads.
 */
#include "engine/core/parallel.h"

#include <array>
#include <atomic>

#include "support/engine_test.h"

namespace Piecemeal {
namespace {

using ParallelTest = EngineTest;

TEST_F(ParallelTest, EachPartRunsOnceAndAPartMayAskForPartsOfItsOwn) {
  for (int round = 0; round < 50; ++round) {
    std::array<std::atomic<int>, 9> runs{};
    std::array<std::atomic<int>, 9> innerRuns{};
    InParallel(9, [&](int part) {
      ++runs[part];
      if (part == 4) InParallel(9, [&](int inner) { ++innerRuns[inner]; });
    });
    for (int part = 0; part < 9; ++part) {
      ASSERT_EQ(runs[part], 1) << "part " << part << " in round " << round;
      ASSERT_EQ(innerRuns[part], 1) << "inner part " << part << " in round " << round;
    }
  }
  int alone = 0;
  InParallel(1, [&](int) { ++alone; });
  // Zero parts must not call the function.
  InParallel(0, [&](int) { ++alone; });
  EXPECT_EQ(alone, 1);
}

}  // namespace
}  // namespace Piecemeal
