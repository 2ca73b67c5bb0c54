#pragma once

#include "engine/camera/camera_extension.h"

namespace Piecemeal::Zuvel {

/// Pins one world coordinate of the virtual camera on its object, and leaves the rest to the rig.
class CameraLock : public CameraExtension {
 public:
  static void Describe(Type<CameraLock>& type);

  void AfterStage(VirtualCamera& camera, CameraStage stage, CameraState& state, float deltaTime) override;

 private:
  virtual void Pin(Vector3& position) const = 0;
};

class LockCameraX : public CameraLock {
 public:
  static void Describe(Type<LockCameraX>& type);

  float m_XPosition = 0;

 private:
  void Pin(Vector3& position) const override { position.x = m_XPosition; }
};

class LockCameraY : public CameraLock {
 public:
  static void Describe(Type<LockCameraY>& type);

  float m_YPosition = 10;

 private:
  void Pin(Vector3& position) const override { position.y = m_YPosition; }
};

class LockCameraZ : public CameraLock {
 public:
  static void Describe(Type<LockCameraZ>& type);

  float m_ZPosition = 10;

 private:
  void Pin(Vector3& position) const override { position.z = m_ZPosition; }
};

}  // namespace Piecemeal::Zuvel
