/*
 * Looks the main camera up once at start, then each frame turns the object part of the way towards
 * it.
 */
#include "arcade_idle/player/hud/look_at_cam.h"

#include "engine/graphics/camera.h"
#include "engine/scene/scene_object.h"

namespace Piecemeal::ArcadeIdle::General {

void LookAtCam::Describe(Type<LookAtCam>& type) { type.Field("rotationSpeed", &LookAtCam::rotationSpeed); }

void LookAtCam::Start() { _camera = Camera::Main(); }

void LookAtCam::Update() {
  _targetRot = LookRotation(_camera->transform().Position() - transform().Position());
  // At 20 and a frame of 0.02 s, the share is 0.4 of the turn left.
  transform().SetRotation(Slerp(transform().Rotation(), _targetRot, rotationSpeed * Time::Delta()));
}

}  // namespace Piecemeal::ArcadeIdle::General
