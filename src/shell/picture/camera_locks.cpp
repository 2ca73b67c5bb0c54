/*
 * Overrides a camera's raw position while its stages run: the base class picks the moment and
 * calls `Pin`, and the three subclasses each expose one coordinate as a field.
 */
#include "shell/picture/camera_locks.h"

#include "engine/core/fields/type.h"

namespace Piecemeal::Zuvel {

void CameraLock::Describe(Type<CameraLock>& type) { type.Operation("SetEnabled", &CameraLock::SetEnabled); }

void CameraLock::AfterStage(VirtualCamera&, CameraStage stage, CameraState& state, float) {
  // Acts after the body stage only, and a disabled lock leaves the state as it was.
  if (stage == CameraStage::Body && Enabled()) Pin(state.rawPosition);
}

void LockCameraX::Describe(Type<LockCameraX>& type) {
  type.Base<CameraLock>().Field("m_XPosition", &LockCameraX::m_XPosition);
}

void LockCameraY::Describe(Type<LockCameraY>& type) {
  type.Base<CameraLock>().Field("m_YPosition", &LockCameraY::m_YPosition);
}

void LockCameraZ::Describe(Type<LockCameraZ>& type) {
  type.Base<CameraLock>().Field("m_ZPosition", &LockCameraZ::m_ZPosition);
}

}  // namespace Piecemeal::Zuvel
