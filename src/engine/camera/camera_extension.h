#pragma once

#include "engine/camera/camera_state.h"
#include "engine/scene/component.h"

namespace Piecemeal {

class VirtualCamera;

/// Adjusts the shot of the virtual camera on its object.
class CameraExtension : public Component {
 public:
  /// Called after each stage while the extension is enabled. What it changes lasts for this frame only.
  virtual void AfterStage(VirtualCamera& camera, CameraStage stage, CameraState& state, float deltaTime) = 0;
};

}  // namespace Piecemeal
