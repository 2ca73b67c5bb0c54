#pragma once

#include "engine/core/maths.h"

namespace Piecemeal::ArcadeIdle::Player {

/// Tells where the character of either mode is going.
class IPlayerMover {
 public:
  /// The direction that the character is being driven in.
  virtual Vector3 GetMoveDirection() const = 0;
  virtual bool IsPlayerMoving() const = 0;

 protected:
  ~IPlayerMover() = default;
};

}  // namespace Piecemeal::ArcadeIdle::Player
