#pragma once

#include "engine/animation/animation_controller.h"

namespace Piecemeal::Selvoth::Generic {

/// Switches an animated camera to its far view.
class CameraController : public Component {
 public:
  static void Describe(Type<CameraController>& type);

  static constexpr AnimationController::ParameterId FAR = AnimationController::IdOf("Far");

  Ref<AnimationController> animator;

  void TransitionToFar() { animator->SetBool(FAR, true); }
};

}  // namespace Piecemeal::Selvoth::Generic
