#pragma once

#include <memory>

#include "engine/scene/component.h"

namespace Piecemeal {
class ParticleSystem;
class SignalBus;
}  // namespace Piecemeal

namespace Piecemeal::Project::Scripts::Managers {

/// Plays confetti when the level is won.
class ConfettiManager : public Component {
 public:
  static void Describe(Type<ConfettiManager>& type);

  Ref<ParticleSystem> confetti;

  void PlayConfetti();

 private:
  void OnEnabled() override;

  std::shared_ptr<SignalBus> _signalBus;
};

}  // namespace Piecemeal::Project::Scripts::Managers
