/*
 * Both components measure their offset once at the start and then copy the target's place and
 * rotation every frame. The offset is not turned with the target.
 */
#include "arcade_idle/world/props/followers.h"

#include "engine/scene/scene_object.h"

namespace Piecemeal::Quensal::Global {

void FollowBone::Describe(Type<FollowBone>& type) { type.Required("target", &FollowBone::target); }

// The offset runs from this object to the target, hence the subtraction in `Update`: a target at
// height 5 and an object at 3 give 2, and a target at 9 then puts the object at 7.
void FollowBone::Start() { _posOffset = target->Position() - transform().Position(); }

void FollowBone::Update() {
  if (!target) return;
  transform().SetRotation(target->Rotation());
  transform().SetPosition(target->Position() - _posOffset);
}

}  // namespace Piecemeal::Quensal::Global

namespace Piecemeal::Pombrey::Global {

void Follower::Describe(Type<Follower>& type) {
  type.Required("toFollow", &Follower::toFollow).Field("rotOffset", &Follower::rotOffset);
}

void Follower::Start() { _offset = toFollow->Position() - transform().Position(); }

void Follower::Update() {
  if (!toFollow) return;
  transform().SetPosition(toFollow->Position() - _offset);
  transform().SetRotation(FromEuler(ToEuler(toFollow->Rotation()) + rotOffset));
}

}  // namespace Piecemeal::Pombrey::Global
