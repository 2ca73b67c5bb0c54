#pragma once

#include "engine/scene/component.h"

namespace Piecemeal {
class Camera;
}

namespace Piecemeal::Project::Scripts::Project::Generic {

/// Turns towards where the main camera was when it last looked, which is once a second.
class LookAtCamera : public Component {
 public:
  static void Describe(Type<LookAtCamera>& type);

  float rotationSpeed = 20;

  /// Looks for the camera now.
  void Process();

 private:
  void Start() override;
  void Update() override;

  Ref<Camera> _camera;
  Quaternion _targetRot = kNoRotation;
};

}  // namespace Piecemeal::Project::Scripts::Project::Generic
