#include "engine/camera/camera_rig.h"

#include <algorithm>

#include "engine/core/per_run.h"
#include "engine/core/time.h"
#include "engine/scene/scene_object.h"

namespace Piecemeal {
namespace {

/// Radians per second; unlike rates keep a shake from tracing a line.
const Vector2 kShakeRates{71, 53};

/// The running cameras and rigs in the order they were enabled, and the shake that they share.
struct Studio {
  float ShakeStrength() const { return shakeStrength * InverseLerp(0, shakeDuration, shakeLeft); }

  Vector3 AdvanceShake() {
    shakeLeft = std::max(shakeLeft - Time::Delta(), 0.f);
    const Vector2 angles = kShakeRates * shakeLeft;
    return Vector3(std::sin(angles.x), std::sin(angles.y), 0) * ShakeStrength();
  }

  std::vector<Ref<VirtualCamera>> cameras;
  std::vector<Ref<CameraRig>> rigs;
  float shakeStrength = 0;
  float shakeDuration = 0;
  float shakeLeft = 0;
};

bool IsStopped(Ref<Component> component) { return !component || !component->IsRunning(); }

template <class T>
void MoveToEnd(std::vector<Ref<T>>& list, T& item) {
  std::erase(list, Ref<T>(item));
  list.emplace_back(item);
}

}  // namespace

void CameraRig::Describe(Type<CameraRig>& type) { type.Field("blendDuration", &CameraRig::blendDuration); }

void CameraRig::AdvanceAll() {
  Studio& studio = PerRun<Studio>();
  std::erase_if(studio.cameras, IsStopped);
  std::erase_if(studio.rigs, IsStopped);

  Ref<VirtualCamera> live;
  // By index, because an extension may enable another camera.
  for (size_t i = 0; i < studio.cameras.size(); ++i) {
    const Ref<VirtualCamera> camera = studio.cameras[i];
    if (!camera) continue;
    camera->Compose(
        std::ranges::any_of(studio.rigs, [&](Ref<CameraRig> rig) { return rig && rig->Shows(camera); }));
    if (camera && (!live || camera->priority >= live->priority)) live = camera;
  }
  const Vector3 shake = studio.AdvanceShake();
  for (const Ref<CameraRig>& rig : studio.rigs) {
    if (rig && live) rig->Advance(live, shake);
  }
}

void CameraRig::Shake(float strength, float seconds) {
  Studio& studio = PerRun<Studio>();
  if (strength < studio.ShakeStrength()) return;
  studio.shakeStrength = strength;
  studio.shakeDuration = studio.shakeLeft = seconds;
}

void CameraRig::Enlist(VirtualCamera& camera) { MoveToEnd(PerRun<Studio>().cameras, camera); }

void CameraRig::OnEnabled() {
  _shots.clear();
  MoveToEnd(PerRun<Studio>().rigs, *this);
}

bool CameraRig::Shows(Ref<VirtualCamera> camera) const {
  return std::ranges::find(_shots, camera, &Shot::camera) != _shots.end();
}

void CameraRig::Advance(Ref<VirtualCamera> live, const Vector3& shake) {
  if (live != Live()) _shots.push_back({live, {}, live->blendDuration.value_or(blendDuration)});
  const CameraState state = BlendShots();
  transform().SetPosition(state.rawPosition + state.rotation * shake);
  transform().SetRotation(state.rotation);
}

CameraState CameraRig::BlendShots() {
  CameraState blended;
  ptrdiff_t hidden = 0;
  for (Shot& shot : _shots) {
    if (shot.camera) shot.state = shot.camera->State();
    shot.elapsed += Time::Delta();
    if (&shot == _shots.data() || shot.elapsed >= shot.duration) {
      blended = shot.state;
      hidden = &shot - _shots.data();
      continue;
    }
    const float share = glm::smoothstep(0.f, shot.duration, shot.elapsed);
    blended.rawPosition = Lerp(blended.rawPosition, shot.state.rawPosition, share);
    blended.rotation = Slerp(blended.rotation, shot.state.rotation, share);
    blended.fieldOfView = Lerp(blended.fieldOfView, shot.state.fieldOfView, share);
  }
  _shots.erase(_shots.begin(), _shots.begin() + hidden);
  return blended;
}

}  // namespace Piecemeal
