/*
 * Splits the turn in two: `Process` works out the wanted rotation once a second, and `Update`
 * eases towards it every frame.
 */
#include "arcade_idle/world/props/look_at_camera.h"

#include "engine/graphics/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/timers.h"

namespace Piecemeal::Project::Scripts::Project::Generic {

void LookAtCamera::Describe(Type<LookAtCamera>& type) {
  type.Field("rotationSpeed", &LookAtCamera::rotationSpeed).Operation("Process", &LookAtCamera::Process);
}

void LookAtCamera::Start() {
  _camera = Camera::Main();
  Process();
  Timers::Every(this, 1, [this] { Process(); });
}

void LookAtCamera::Process() {
  _targetRot = LookRotation(Normalized(_camera->transform().Position() - transform().Position()));
}

void LookAtCamera::Update() {
  // Covers a share of the angle that is left: at speed 20, a frame of 0.02 seconds closes 0.4 of
  // it, so the turn slows as it nears the end.
  transform().SetRotation(Slerp(transform().Rotation(), _targetRot, rotationSpeed * Time::Delta()));
}

}  // namespace Piecemeal::Project::Scripts::Project::Generic
