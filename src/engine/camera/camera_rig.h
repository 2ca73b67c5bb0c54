#pragma once

#include <vector>

#include "engine/camera/virtual_camera.h"

namespace Piecemeal {

class Camera;

/// Moves the real camera on its object to the live virtual camera's shot, blending when that changes.
class CameraRig : public Component {
 public:
  static void Describe(Type<CameraRig>& type);

  /// Composes every shot and moves every rig. Only the engine calls it.
  static void AdvanceAll();
  /// Shakes every rig by up to `strength` world units, dying away over `seconds`. A stronger shake that is
  /// under way goes on instead.
  static void Shake(float strength, float seconds);

  Ref<Camera> camera;          ///< The one on its object when left empty.
  float blendDuration = 0.5f;  ///< Seconds of game time.

  /// The camera that is shown or being blended to; empty before the first frame.
  Ref<VirtualCamera> Live() const { return _shots.empty() ? nullptr : _shots.back().camera; }
  bool IsBlending() const { return _shots.size() > 1; }

 private:
  /// A camera that fades in over those before it, so that a blend may start in the middle of another.
  struct Shot {
    Ref<VirtualCamera> camera;
    CameraState state;
    float duration = 0;
    float elapsed = 0;
  };

  void Validate() override;
  void OnEnabled() override;
  void OnDisabled() override;
  bool Shows(Ref<VirtualCamera> virtualCamera) const;
  void Advance(Ref<VirtualCamera> live, const Vector3& shake);
  CameraState BlendShots();

  std::vector<Shot> _shots;
};

}  // namespace Piecemeal
