/*
 * Registers the concrete builders, followers and node components with the type registry; the
 * abstract `TrackBuilder` is not among them.
 */
#include "path/path_types.h"

#include "engine/core/fields/type_registry.h"
#include "path/builders/block_section.h"
#include "path/builders/track_builders.h"
#include "path/followers/complex_path_follower.h"
#include "path/followers/player_aim.h"
#include "path/followers/simple_path_follower.h"
#include "path/nodes/path.h"

namespace Piecemeal {

// The using-directives stay inside the function, so the names of both namespaces do not spill into
// `Piecemeal`.
void RegisterPathTypes(TypeRegistry& types) {
  using namespace Zuvel::PathCreator;
  using namespace Zuvel::Runner;
  // builders
  types.Add<BlockSection, LinearPathCreator, RunnerCurvedPathCreator, RunnerTurnedPathCreator>();
  // followers
  types.Add<ComplexPathFollower, PlayerAim, SimplePathFollower>();
  // nodes
  types.Add<Block, NodeBase, NodeComplex, Path, Target>();
}

}  // namespace Piecemeal
