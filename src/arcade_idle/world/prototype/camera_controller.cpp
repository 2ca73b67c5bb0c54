/*
 * Offers the change to the far view as an operation; it sets the animator's "Far" flag and leaves
 * it set.
 */
#include "arcade_idle/world/prototype/camera_controller.h"

#include "engine/core/fields/type.h"

namespace Piecemeal::Selvoth::Generic {

void CameraController::Describe(Type<CameraController>& type) {
  type.Required("animator", &CameraController::animator)
      .Operation("TransitionToFar", &CameraController::TransitionToFar);
}

}  // namespace Piecemeal::Selvoth::Generic
