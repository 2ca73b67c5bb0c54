#pragma once

#include "path/followers/path_follower.h"
#include "path/nodes/block.h"

namespace Piecemeal::Zuvel::PathCreator {

/// Walks a path point by point, obeying its nodes' speeds and triggers and announcing the blocks ahead.
/// A plain node counts as one with no override and no trigger.
class ComplexPathFollower : public Component, public IPathFollower {
 public:
  static void Describe(Type<ComplexPathFollower>& type);

  enum class FollowRotation {
    None,
    Normal,    ///< Leans its up direction towards the path's.
    Forward,   ///< Faces a tenth of the path ahead, at `rotationSpeed`.
    HardTurn,  ///< Faces the point after next.
  };

  Ref<Path> path;
  bool followOnStart = false;
  bool stopOnTrigger = true;
  float smoothSpeed = 5;  ///< How fast the speed multiplier changes, per second.
  FollowRotation followRotation = FollowRotation::None;
  bool loop = false;
  float relativePosition = 0;
  float moveSpeed = 10;  ///< Units per second.
  Event<Ref<NodeComplex>> onTriggerReached;
  Event<Ref<Block>> onApproachingBlock;  ///< One node before the block is entered.
  float rotationSpeed = 5;               ///< Degrees per second.

  Event<>& OnEndReached() override { return _onEndReached; }
  float RelativePosition() const override { return relativePosition; }
  void StopFollowPath() override { _follow = false; }
  /// Rebuilds the path and starts from its first point, even when the first node is a trigger.
  void StartFollowPath() override;

  /// Goes to the first point of the path as last built, and walks unless a trigger stops it there.
  void StartFollow();
  /// Rebuilds the path and stands on it at `relativePosition`.
  void SetRelativePosition();
  /// Shows the active node as a green sphere of debug lines for this frame.
  void DrawActiveNode() const;

  bool Follow() const { return _follow; }
  Ref<NodeComplex> ActiveNodeComplex() const { return _activeNode.As<NodeComplex>(); }
  float SpeedMultiplier() const { return _speedMultiplier; }
  float MoveSpeed() const { return moveSpeed; }
  void SetMoveSpeed(float speed) { moveSpeed = speed; }

 private:
  void Start() override;
  void Update() override;

  /// False, after an error line, when the path has no point; the follower then stands still.
  bool Rewind();
  /// Raises the event if the active node is a trigger, and says whether it is.
  bool RaiseTrigger();
  /// Says whether the walk goes on.
  bool FinishLap();
  void StepTowardsPoint();
  void Turn();
  void FacePoint(int index, float maxDegrees);
  void PassNode();

  int _index = 0;  ///< Of the point being walked to.
  Ref<NodeBase> _activeNode;
  Ref<Block> _nextBlock;
  bool _follow = false;
  Event<> _onEndReached;
  float _speedMultiplier = 1;
};

}  // namespace Piecemeal::Zuvel::PathCreator
