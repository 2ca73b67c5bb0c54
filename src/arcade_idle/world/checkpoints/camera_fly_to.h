#pragma once

#include <functional>

#include "engine/scene/component.h"

namespace Piecemeal {
class VirtualCamera;
}

namespace Piecemeal::ArcadeIdle::Checkpoint {

/// Takes the view to a target through a camera kept for that, holds it there and gives it back.
class CameraFlyTo : public Component {
 public:
  static void Describe(Type<CameraFlyTo>& type);

  Ref<VirtualCamera> dynamicCamera;
  float blendDuration = 0.5f;  ///< Seconds allowed for the rig's blend each way.

  /// Returns at once; either callback may be empty.
  void Show(Ref<Transform> target, std::function<void()> onReach, float pauseFor,
            std::function<void()> onEnd);
  /// Calls `onEnd` when `total` seconds have been counted, at once for none.
  static Routine TimerRoutine(float total, std::function<void()> onEnd);

 private:
  Routine Visit(std::function<void()> onReach, float pauseFor, std::function<void()> onEnd);
};

/// The fly-to of an arcade-idle level.
class CameraCheckpointController : public CameraFlyTo {};

}  // namespace Piecemeal::ArcadeIdle::Checkpoint
