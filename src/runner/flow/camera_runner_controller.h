#pragma once

#include <memory>

#include "arcade_idle/world/checkpoints/camera_fly_to.h"

namespace Piecemeal {
class SignalBus;
}

namespace Piecemeal::Marvesk::Runner {

/// Gives the view to the bonus camera at the end of the track, where it outranks any fly-to.
class CameraRunnerController : public ArcadeIdle::Checkpoint::CameraFlyTo {
 public:
  static void Describe(Type<CameraRunnerController>& type);

  Ref<VirtualCamera> bonusCamera;

 private:
  void OnEnabled() override;

  std::shared_ptr<SignalBus> _signalBus;
};

}  // namespace Piecemeal::Marvesk::Runner
