#pragma once

#include <functional>

#include "engine/scene/component.h"

namespace Piecemeal {
class Camera;
class CanvasGroup;
}  // namespace Piecemeal

namespace Piecemeal::UI::Floating {

/// A world-space element that rises, fades and faces the way the camera looks.
class FloatingItem : public Component {
 public:
  static void Describe(Type<FloatingItem>& type);

  Ref<CanvasGroup> targetCanvas;
  Ref<Transform> movingPart;  ///< Kept upright with the element.
  Ref<Transform> billboard;   ///< Turned with the camera.

  /// Rises 2 units in `time` seconds, fading in the second half.
  void InitFloating(const Vector3& startPos, float time, std::function<void()> onComplete = {});
  virtual void EndFloating();

 protected:
  void Update() override;
  virtual void HandleAlignment();
  virtual void HandleBillboard();

 private:
  Ref<Camera> _targetCamera;
  Quaternion _targetCameraRotation = kNoRotation;
};

}  // namespace Piecemeal::UI::Floating
