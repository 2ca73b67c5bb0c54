#pragma once

#include "arcade_idle/exchange/stations/machine_animation_base.h"

namespace Piecemeal {
class AudioClip;
}

namespace Piecemeal::Zuvel::Sounds {
class SoundManager;
}

namespace Piecemeal::Project::Scripts::Project::Generic {

/// A machine at work: a drawer slides out for the goods, the body pumps, and a lid flips open.
class ConverterAnimation : public MachineAnimationBase {
 public:
  static void Describe(Type<ConverterAnimation>& type);

  Ref<AudioClip> convertSound;
  Ref<Transform> root;          ///< The body that pumps.
  Ref<Transform> bottomDrawer;  ///< Opens to a local z of 0.3.
  Ref<Transform> topCover;      ///< Opens about the world's x axis.

  void InputAnimation(const Callback& onComplete) override;
  void ProcessAnimation(const Callback& onComplete) override;
  void OutputAnimation(const Callback& onComplete) override;

 private:
  void OnWake() override;

  Ref<Zuvel::Sounds::SoundManager> _soundManager;
  /// Both are read once: a step may start while an earlier one is still moving the machine.
  float _closedDrawerZ = 0;
  Vector3 _restScale = kOne;
};

}  // namespace Piecemeal::Project::Scripts::Project::Generic
