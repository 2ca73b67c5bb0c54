/*
 * Lists the pieces of a track, from its start to its end, in three ways: a fixed sequence, random
 * draws from pools, and straight runs of random length joined by alternating corners. Each class
 * registers its fields in Describe and overrides ListPieces, while the Generate and ClearGenerated
 * operations are registered once, on the shared base.
 */
#include "path/builders/track_builders.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "path/builders/block_section.h"

namespace Piecemeal::Zuvel::Runner {
namespace {

constexpr int kHighestCount = 1000;

using Pool = std::vector<Ref<BlockSection>>;

bool CanDrawFrom(const Pool& pool) {
  // Counts null entries, as a single one could be drawn and then dereferenced.
  return !pool.empty() && std::ranges::count(pool, Ref<BlockSection>()) == 0;
}

// Needs a pool that has passed CanDrawFrom. Nothing is taken out, so the same block can come up
// again.
Ref<SceneObject> DrawFrom(const Pool& pool) { return pool[Random::Index(pool.size())]->object(); }

}  // namespace

void TrackBuilder::Describe(Type<TrackBuilder>& type) {
  type.Operation("Generate", &TrackBuilder::Generate)
      .Operation("ClearGenerated", &TrackBuilder::ClearGenerated);
}

void LinearPathCreator::Describe(Type<LinearPathCreator>& type) {
  type.Base<TrackBuilder>()
      .Required("start", &LinearPathCreator::start)
      .Required("end", &LinearPathCreator::end)
      .Field("middleBlocks", &LinearPathCreator::middleBlocks);
}

TrackBuilder::Pieces LinearPathCreator::ListPieces() const {
  Pieces pieces{start};
  pieces.insert(pieces.end(), middleBlocks.begin(), middleBlocks.end());
  pieces.push_back(end);
  return pieces;
}

void RunnerCurvedPathCreator::Describe(Type<RunnerCurvedPathCreator>& type) {
  type.Base<TrackBuilder>()
      .Field("middleBlocks", &RunnerCurvedPathCreator::middleBlocks, 0, kHighestCount)
      .Field("start", &RunnerCurvedPathCreator::start)
      .Field("blocks", &RunnerCurvedPathCreator::blocks)
      .Field("end", &RunnerCurvedPathCreator::end);
}

TrackBuilder::Pieces RunnerCurvedPathCreator::ListPieces() const {
  // All three pools are checked before the first draw, so the result is a whole track or an empty
  // list. The blocks pool must be usable even when middleBlocks is 0.
  if (!CanDrawFrom(start) || !CanDrawFrom(blocks) || !CanDrawFrom(end)) {
    Log::Error("{} cannot list a track: a pool is empty or has an empty entry", Label());
    return {};
  }
  Pieces pieces{DrawFrom(start)};
  for (int i = 0; i < middleBlocks; ++i) pieces.push_back(DrawFrom(blocks));
  pieces.push_back(DrawFrom(end));
  return pieces;
}

void RunnerTurnedPathCreator::Describe(Type<RunnerTurnedPathCreator>& type) {
  using Self = RunnerTurnedPathCreator;
  type.Base<TrackBuilder>()
      .Required("start", &Self::start)
      .Required("end", &Self::end)
      .Required("turnRight", &Self::turnRight)
      .Required("turnLeft", &Self::turnLeft)
      .Required("unitBlock", &Self::unitBlock)
      .Field("unitLength", &Self::unitLength)
      .Field("cornerOffset", &Self::cornerOffset)
      .Field("turns", &Self::turns, 0, kHighestCount)
      .Field("preTurnUnitsMin", &Self::preTurnUnitsMin, 0, kHighestCount)
      .Field("preTurnUnitsMax", &Self::preTurnUnitsMax, 0, kHighestCount);
}

TrackBuilder::Pieces RunnerTurnedPathCreator::ListPieces() const {
  Pieces pieces{start};
  for (int run = 1; run <= turns; ++run) {
    const int units = Random::Between(preTurnUnitsMin, preTurnUnitsMax);
    for (int i = 0; i < units; ++i) pieces.push_back(unitBlock);
    // Odd runs end in a right turn and even ones in a left, but the last run goes straight to the
    // end piece unless it is also the first. With turns at 3 the order is start, units, right,
    // units, left, units, end; at 1 it is start, units, right, end; at 0 only start and end
    // remain.
    if (run == 1 || run < turns) pieces.push_back(run % 2 == 1 ? turnRight : turnLeft);
  }
  pieces.push_back(end);
  return pieces;
}

}  // namespace Piecemeal::Zuvel::Runner
