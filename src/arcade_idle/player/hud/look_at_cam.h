#pragma once

#include "engine/scene/component.h"

namespace Piecemeal {
class Camera;
}

namespace Piecemeal::ArcadeIdle::General {

/// Keeps turning its forward axis towards the camera.
class LookAtCam : public Component {
 public:
  static void Describe(Type<LookAtCam>& type);

  float rotationSpeed = 20;

 private:
  void Start() override;
  void Update() override;

  Ref<Camera> _camera;
  Quaternion _targetRot = kNoRotation;
};

}  // namespace Piecemeal::ArcadeIdle::General
