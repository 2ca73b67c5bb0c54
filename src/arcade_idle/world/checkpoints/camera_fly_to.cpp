/*
 * Borrows a dedicated camera by raising its priority and gives the view back by dropping it to 0,
 * with a routine timing the steps between.
 */
#include "arcade_idle/world/checkpoints/camera_fly_to.h"

#include "engine/camera/virtual_camera.h"
#include "engine/scene/scene_object.h"

namespace Piecemeal::ArcadeIdle::Checkpoint {

void CameraFlyTo::Describe(Type<CameraFlyTo>& type) {
  constexpr float kGlanceSeconds = 1;
  type.Field("dynamicCamera", &CameraFlyTo::dynamicCamera)
      .Field("blendDuration", &CameraFlyTo::blendDuration)
      .Operation(
          "Show",
          +[](CameraFlyTo& self, Ref<Transform> target) { self.Show(target, {}, kGlanceSeconds, {}); });
}

void CameraFlyTo::Show(Ref<Transform> target, std::function<void()> onReach, float pauseFor,
                       std::function<void()> onEnd) {
  constexpr int kFlyToPriority = 1000;
  dynamicCamera->lookAt = target;
  dynamicCamera->follow = target;
  dynamicCamera->priority = kFlyToPriority;
  StartRoutine(Visit(std::move(onReach), pauseFor, std::move(onEnd)));
}

// The callbacks are taken by value because the routine outlives the call to `Show` that started
// it. `onReach` comes after the first blend and `onEnd` after the blend back. With an infinite
// `pauseFor` the second wait never ends, so the camera stays on the target and `onEnd` is not
// called.
Routine CameraFlyTo::Visit(std::function<void()> onReach, float pauseFor, std::function<void()> onEnd) {
  co_await TimerRoutine(blendDuration, onReach);
  co_await TimerRoutine(pauseFor, nullptr);
  dynamicCamera->priority = 0;
  co_await TimerRoutine(blendDuration, onEnd);
}

Routine CameraFlyTo::TimerRoutine(float total, std::function<void()> onEnd) {
  float counter = 0;
  // Whole frames are counted: 0.5 seconds at 0.2 a frame takes three.
  while (counter < total) {
    counter += Time::Delta();
    co_await NextFrame();
  }
  if (onEnd) onEnd();
}

}  // namespace Piecemeal::ArcadeIdle::Checkpoint
