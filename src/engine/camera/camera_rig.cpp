/*
 * Runs the camera work of a frame: composes every running virtual camera, advances the shared
 * shake, picks the live camera and moves each rig to its blended shot. Each rig keeps a stack of
 * shots, the oldest at the bottom and the live one on top. The shake is added only to the rig's
 * transform, so it does not feed back into the shots.
 */
#include "engine/camera/camera_rig.h"

#include <algorithm>

#include "engine/core/per_run.h"
#include "engine/core/time.h"
#include "engine/graphics/camera.h"
#include "engine/scene/running.h"
#include "engine/scene/scene_object.h"

namespace Piecemeal {
namespace {

/// Radians per second; unlike rates keep a shake from tracing a line.
const Vector2 kShakeRates{71, 53};

/// The one shake that all rigs share.
struct Tremor {
  // Falls in a straight line: a strength of 0.4 over 2 seconds is down to 0.2 when 1 second is
  // left.
  float StrengthNow() const { return strength * InverseLerp(0, duration, secondsLeft); }

  Vector3 Advance() {
    secondsLeft = std::max(secondsLeft - Time::Delta(), 0.f);
    const Vector2 angles = kShakeRates * secondsLeft;
    return Vector3(std::sin(angles.x), std::sin(angles.y), 0) * StrengthNow();
  }

  float strength = 0;
  float duration = 0;
  float secondsLeft = 0;
};

}  // namespace

void CameraRig::Describe(Type<CameraRig>& type) {
  type.Required("camera", &CameraRig::camera).Field("blendDuration", &CameraRig::blendDuration);
}

void CameraRig::AdvanceAll() {
  const std::vector<VirtualCamera*>& cameras = Running<VirtualCamera>::All();
  const std::vector<CameraRig*>& rigs = Running<CameraRig>::All();
  // By index, because an extension may enable or disable a camera.
  for (size_t i = 0; i < cameras.size(); ++i) {
    // The shots are still those of the last frame, so a camera about to go live for the first time
    // counts as not shown.
    cameras[i]->Compose(std::ranges::any_of(rigs, [&](CameraRig* rig) { return rig->Shows(cameras[i]); }));
  }

  // Comes before the early return so that a shake runs out even while there is no camera.
  const Vector3 shake = PerRun<Tremor>().Advance();
  if (cameras.empty()) return;
  // max_element returns the first of equals, so walking backwards picks the one latest in the
  // list.
  const auto live = std::ranges::max_element(cameras.rbegin(), cameras.rend(), {}, &VirtualCamera::priority);
  for (CameraRig* rig : rigs) rig->Advance(*live, shake);
}

void CameraRig::Shake(float strength, float seconds) {
  if (strength >= PerRun<Tremor>().StrengthNow()) PerRun<Tremor>() = {strength, seconds, seconds};
}

void CameraRig::Validate() {
  if (!camera) camera = object().GetComponent<Camera>();
}

void CameraRig::OnEnabled() {
  // With no shots left, the next one becomes the base and is shown at once, without a blend.
  _shots.clear();
  Running<CameraRig>::Add(*this);
}

void CameraRig::OnDisabled() { Running<CameraRig>::Remove(*this); }

bool CameraRig::Shows(Ref<VirtualCamera> virtualCamera) const {
  return std::ranges::find(_shots, virtualCamera, &Shot::camera) != _shots.end();
}

void CameraRig::Advance(Ref<VirtualCamera> live, const Vector3& shake) {
  // Only the top shot is compared. Going from A to B and back to A in mid-blend stacks A a second
  // time, so the picture moves on from where it is.
  if (live != Live()) _shots.push_back({live, {}, live->blendDuration.value_or(blendDuration)});
  const CameraState state = BlendShots();
  // The shake is turned with the shot, so it moves along the view's own sides and up.
  transform().SetPosition(state.rawPosition + state.rotation * shake);
  transform().SetRotation(state.rotation);
  if (camera) camera->fieldOfView = state.fieldOfView;
}

CameraState CameraRig::BlendShots() {
  CameraState blended;
  ptrdiff_t hidden = 0;
  for (Shot& shot : _shots) {
    // A shot whose camera was destroyed keeps its last state, so the blend away from it can
    // finish.
    if (shot.camera) shot.state = shot.camera->State();
    shot.elapsed += Time::Delta();
    // The first shot is the base, and a finished one covers all below it. If the second of three
    // is finished, hidden becomes 1 and the first is erased.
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
