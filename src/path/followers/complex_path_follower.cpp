/*
 * Moves an object along the points of a `Path`, raising events at trigger nodes, before a new
 * block and at the end. Starting goes through `Rewind`, which checks the path and resets the walk;
 * from then on `Update` takes a step per frame, moves `_index` on when its point is reached, and
 * lets `PassNode` decide whether the active node has changed. The helpers index the path's lists
 * unchecked, so `Update` first makes sure that `_index` is below the point count.
 */
#include "path/followers/complex_path_follower.h"

#include "engine/core/time.h"
#include "engine/graphics/effects/debug_lines.h"
#include "path/nodes/path.h"

namespace Piecemeal::Zuvel::PathCreator {
namespace {

constexpr double kReachedWithin = 0.0001;
constexpr float kLookAheadParts = 10;
constexpr float kHardTurnDegreesPerSecond = 20;

Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees) {
  constexpr float kSameRotation = 0.999999f;
  // A quaternion and its negative are the same rotation, hence the absolute value. Returning here
  // also keeps a near-zero angle out of the division below.
  if (std::abs(glm::dot(from, to)) > kSameRotation) return to;
  return Slerp(from, to, maxDegrees / AngleBetween(from, to));
}

}  // namespace

void ComplexPathFollower::Describe(Type<ComplexPathFollower>& type) {
  using Self = ComplexPathFollower;
  type.Required("path", &Self::path)
      .Field("followOnStart", &Self::followOnStart)
      .Field("stopOnTrigger", &Self::stopOnTrigger)
      .Field("smoothSpeed", &Self::smoothSpeed)
      .Field("followRotation", &Self::followRotation)
      .Field("loop", &Self::loop)
      .Field("relativePosition", &Self::relativePosition, 0, 1)
      .Field("onEndReached", &Self::_onEndReached)
      .Field("moveSpeed", &Self::moveSpeed)
      .Field("onTriggerReached", &Self::onTriggerReached)
      .Field("onApproachingBlock", &Self::onApproachingBlock)
      .Field("rotationSpeed", &Self::rotationSpeed)
      .Operation("StartFollowPath", &Self::StartFollowPath)
      .Operation("StopFollowPath", &Self::StopFollowPath)
      .Operation("StartFollow", &Self::StartFollow)
      .Operation("SetRelativePosition", &Self::SetRelativePosition)
      .Operation("DrawActiveNode", &Self::DrawActiveNode)
      .Operation("SetMoveSpeed", &Self::SetMoveSpeed);
}

void ComplexPathFollower::StartFollowPath() {
  if (path) path->CreatePath();
  if (!Rewind()) return;
  // Must come before `_follow` is set: with `stopOnTrigger` it clears the flag, which would hold
  // the follower on a first node that is a trigger.
  RaiseTrigger();
  _follow = true;
}

void ComplexPathFollower::StartFollow() {
  if (Rewind() && !RaiseTrigger()) _follow = true;
}

void ComplexPathFollower::SetRelativePosition() {
  if (path) path->CreatePath();
  if (!CheckPoints(path, 1, *this)) return;
  // With 40 points, 0.5 gives point 20, while 1 gives 40, which the clamp brings back to 39.
  const int index = FloorToInt(relativePosition * static_cast<float>(path->PointCount()));
  PlaceOnPoint(transform(), *path, Clamp(index, 0, path->PointCount() - 1));
}

void ComplexPathFollower::DrawActiveNode() const {
  constexpr float kRadius = 0.5f;
  constexpr int kDegreesPerLine = 30;
  if (!_activeNode) return;
  for (const auto& ring : {std::pair{kRight, kUp}, {kUp, kForward}, {kForward, kRight}}) {
    const auto pointAt = [&](int degrees) {
      return _activeNode->Position() +
             AngleAxis(static_cast<float>(degrees), ring.first) * ring.second * kRadius;
    };
    for (int degrees = 0; degrees < 360; degrees += kDegreesPerLine) {
      DebugLines::Draw(pointAt(degrees), pointAt(degrees + kDegreesPerLine), kGreen);
    }
  }
}

void ComplexPathFollower::Start() {
  if (followOnStart) StartFollowPath();
}

void ComplexPathFollower::Update() {
  if (!_follow) return;
  // The end is reported a frame after the last point is reached, as the increment below returns
  // first. When looping, `_index` is 0 again and this same frame walks on.
  if ((!path || _index >= path->PointCount()) && !FinishLap()) return;

  if (glm::distance(transform().Position(), path->Positions()[_index]) > kReachedWithin)
    return StepTowardsPoint();
  if (++_index >= path->PointCount()) return;
  StepTowardsPoint();
  PassNode();
}

bool ComplexPathFollower::Rewind() {
  if (!CheckPoints(path, 1, *this)) return _follow = false;
  _index = 0;
  relativePosition = 0;
  transform().SetPosition(path->Positions().front());
  _activeNode = path->GetNode(0);
  _nextBlock = path->HasBlock() ? path->Blocks().front() : nullptr;
  return true;
}

bool ComplexPathFollower::RaiseTrigger() {
  const Ref<NodeComplex> node = ActiveNodeComplex();
  if (!node || !node->isTrigger) return false;
  // Cleared before the event, so that a listener which starts the follower again is not overruled.
  if (stopOnTrigger) _follow = false;
  onTriggerReached.Fire(node);
  return true;
}

bool ComplexPathFollower::FinishLap() {
  _onEndReached.Fire();
  // A listener may have destroyed the follower, so that is checked before `Rewind` uses it.
  if (loop) return IsAlive() && Rewind();
  return _follow = false;
}

void ComplexPathFollower::StepTowardsPoint() {
  const Ref<NodeComplex> node = ActiveNodeComplex();
  const float goal = node && node->overrideSpeed ? node->speedMultiplier : 1;
  // With `smoothSpeed` at 5, a change from 1 to 2 takes 0.2 seconds. `Rewind` does not reset the
  // multiplier.
  _speedMultiplier = MoveTowards(_speedMultiplier, goal, smoothSpeed * Time::Delta());

  const float step = moveSpeed * _speedMultiplier * Time::Delta();
  transform().SetPosition(MoveTowards(transform().Position(), path->Positions()[_index], step));
  Turn();
  relativePosition = static_cast<float>(_index) / static_cast<float>(path->PointCount());
}

void ComplexPathFollower::Turn() {
  const float pace = _speedMultiplier * Time::Delta();
  switch (followRotation) {
    case FollowRotation::None: return;
    case FollowRotation::Normal:
      return TurnUpOnto(transform(), MoveTowards(transform().Up(), path->Normals()[_index], pace));
    case FollowRotation::Forward:
      return FacePoint(_index + CeilToInt(static_cast<float>(path->PointCount()) / kLookAheadParts),
                       rotationSpeed * Time::Delta());
    case FollowRotation::HardTurn: return FacePoint(_index + 1, kHardTurnDegreesPerSecond * pace);
  }
}

void ComplexPathFollower::FacePoint(int index, float maxDegrees) {
  // Near the end there is nothing left to face and the rotation stays. With 45 points, `Forward`
  // looks 5 ahead (4.5 rounded up), so it stops turning from index 40.
  if (index >= path->PointCount()) return;
  const Quaternion facing = LookRotation(Normalized(path->Positions()[index] - transform().Position()));
  transform().SetRotation(RotateTowards(transform().Rotation(), facing, maxDegrees));
}

void ComplexPathFollower::PassNode() {
  // Judged by the point now being walked to, not by the follower's own position.
  const Ref<NodeBase> node = path->GetClosestNode(path->Positions()[_index], _activeNode);
  if (node == _activeNode) return;
  _activeNode = node;
  // Looked up before the trigger event, whose listeners may rebuild the path.
  const Ref<NodeBase> next = path->GetNextNode(node);
  const Ref<Block> block = next ? next->GetBlock() : nullptr;
  RaiseTrigger();

  // Nodes further inside a block already announced stay silent. `Rewind` records the first block,
  // so the start does not announce it.
  if (!next || (block && block == _nextBlock)) return;
  _nextBlock = block;
  onApproachingBlock.Fire(block);
}

}  // namespace Piecemeal::Zuvel::PathCreator
