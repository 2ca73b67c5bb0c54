/*
 * Moves an object after its target frame by frame: it rests when near, jumps when far behind and
 * otherwise steps at its own speed. It stays idle until `Init` names a target.
 */
#include "arcade_idle/exchange/flights/follow_xz.h"

#include "engine/core/log.h"
#include "engine/scene/scene_object.h"

namespace Piecemeal::ArcadeIdle::Helper {
namespace {

constexpr float kSpeedPerIndex = 0.05f;
// Compared with a squared length, so 0.05 means resting within about 0.22 units.
constexpr float kRestSquaredDistance = 0.05f;
constexpr float kJumpSquaredDistance = 1;
constexpr float kLongestStep = 0.2f;

}  // namespace

void FollowXZ::Init(float speed, Ref<Transform> toFollow, int index, float y) {
  _toFollow = toFollow;
  _siblingIndex = index;
  _speed = speed + kSpeedPerIndex * static_cast<float>(_siblingIndex);
  _y = y;
}

void FollowXZ::Update() {
  if (!_toFollow) return;
  const Vector3 position = transform().Position();
  const Vector3 way = _toFollow->Position() - position;
  const float squaredDistance = SquaredLength(way);
  Log::Info("sqrDist {}", ToText(squaredDistance));
  if (squaredDistance < kRestSquaredDistance) return;
  if (squaredDistance > kJumpSquaredDistance) {
    transform().SetPosition(_toFollow->Position());
    return;
  }
  // The cap holds for each axis and tames long frames: at speed 10 and a frame of 0.05 seconds, a
  // step of 0.5 along x is cut to 0.2.
  const Vector3 step = glm::clamp(Normalized(way) * _speed * Time::Delta(), -kLongestStep, kLongestStep);
  transform().SetPosition({position.x + step.x, _y, position.z + step.z});
}

}  // namespace Piecemeal::ArcadeIdle::Helper
