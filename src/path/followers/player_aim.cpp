#include "path/followers/player_aim.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "path/followers/complex_path_follower.h"

namespace Piecemeal::Zuvel::PathCreator {

void PlayerAim::Describe(Type<PlayerAim>& type) {
  type.Field("speed", &PlayerAim::speed)
      .Field("distanceAhead", &PlayerAim::distanceAhead)
      .Operation("CancelTarget", &PlayerAim::CancelTarget);
}

void PlayerAim::OnApproachingBlock(Ref<Block> nextBlock) {
  CancelTarget();
  if (!nextBlock || nextBlock->Targets().empty()) return;
  if (const Ref<Target> first = nextBlock->Targets().front()) _target = first->transform().Position();
}

void PlayerAim::OnWake() { _complexPathFollower = object().GetComponentInParents<ComplexPathFollower>(); }

void PlayerAim::OnEnabled() {
  if (!_complexPathFollower) return Log::Error("{} cannot aim: there is no follower above it", Label());
  _complexPathFollower->onApproachingBlock.Add(WhileEnabled(),
                                               [this](Ref<Block> block) { OnApproachingBlock(block); });
}

void PlayerAim::Update() {
  const Vector3 position = transform().Position();
  const bool aims = _target && _target->z > position.z + distanceAhead;
  // A world direction serves as the local one: the aim is meant for tracks that run along z.
  const Quaternion goal = aims ? LookRotation(Normalized(*_target - position)) : kNoRotation;
  // Compounded, so that a long frame turns as far as the short frames that it stands for.
  const float share = Time::Compounded(speed * Time::kTunedFrame, Time::Delta());
  transform().SetLocalRotation(Slerp(transform().LocalRotation(), goal, share));
}

}  // namespace Piecemeal::Zuvel::PathCreator
