#pragma once

#include <optional>

#include "engine/scene/component.h"

namespace Piecemeal::Zuvel::PathCreator {

class Block;
class ComplexPathFollower;

/// Turns towards the first target of the block that the follower above it approaches, and otherwise to rest.
class PlayerAim : public Component {
 public:
  static void Describe(Type<PlayerAim>& type);

  float speed = 5;  ///< A sixtieth of it is the share of the turn left made in a sixtieth of a second.
  float distanceAhead = 1;  ///< A target counts while it lies further than this along the world's z.

  void OnApproachingBlock(Ref<Block> nextBlock);
  void CancelTarget() { _target.reset(); }

 private:
  void OnWake() override;
  void OnEnabled() override;
  void Update() override;

  Ref<ComplexPathFollower> _complexPathFollower;
  std::optional<Vector3> _target;
};

}  // namespace Piecemeal::Zuvel::PathCreator
