/*
 * Holds an aiming pose on the top layer of a character's player and sets its strength through that
 * layer's weight, which the rig remembers while it is disabled.
 */
#include "engine/animation/aim_rig.h"

#include "engine/animation/animation_player.h"
#include "engine/core/errors.h"
#include "engine/scene/scene_object.h"

namespace Piecemeal {

void AimRig::Describe(Type<AimRig>& type) {
  type.Required("player", &AimRig::player)
      .Field("pose", &AimRig::pose)
      .Field("weight", &AimRig::_weight, 0, 1)
      .Operation("SetWeight", &AimRig::SetWeight);
}

void AimRig::SetWeight(float weight) {
  _weight = Clamp01(weight);
  if (_layer) _layer->SetWeight(_weight);
}

void AimRig::Validate() {
  if (!player) player = object().GetComponentInParents<AnimationPlayer>();
  if (pose.IsEmpty()) throw ContentError("\"pose\" must be set");
}

void AimRig::OnEnabled() {
  _layer = player->Layer(AnimationPlayer::kLayerCount - 1);
  _layer->Play(pose, 0);
  // Playing without a fade puts the layer's weight at 1 at once, so the rig's own weight must be
  // set after it.
  _layer->SetWeight(_weight);
}

void AimRig::OnDisabled() {
  if (_layer) _layer->SetWeight(0);
  _layer = {};
}

}  // namespace Piecemeal
