/*
 * Moves a character by sweeping its capsule against nearby colliders, without Bullet's solver. Run
 * pushes the capsule out of overlaps and looks for ground, asks the controller for a rotation and
 * a velocity, and then lets Move slide along whatever is in the way. The work is done on _pose,
 * which the motor receives only at the end. Controller callbacks run in between and may destroy
 * colliders, so obstacles are held as references and tested again before use.
 */
#include "engine/physics/simulation/motor_step.h"

namespace Piecemeal {
namespace {

// The swept capsule is thinner than the collider by a skin. It floats a whole skin above the ground but stops
// only half a skin short of a hit, so that the seams between tiles never catch it.
constexpr float kSkin = 0.02f;
constexpr float kHitGap = kSkin / 2;
// A move that leaves this much room is not a hit, which is what lets the capsule slide along a wall.
constexpr float kLeastRoom = kSkin / 4;
constexpr float kSweepPrecision = 5e-4f;
// One that already stands looks farther down than one that lands, so that it keeps to the ground
// on slopes and steps.
constexpr float kLandingDistance = 0.05f;
constexpr float kStepDownDistance = 0.3f;
constexpr int kMostSweepAdvances = 16;
constexpr int kMostSlides = 5;

Vector3 Flattened(const Vector3& v) { return {v.x, 0, v.z}; }

/// `velocity` without the part that goes into a surface.
Vector3 Deflected(const Vector3& velocity, const Vector3& normal) {
  // The minimum leaves motion away from the surface alone: against an upward normal (3, -4, 0)
  // becomes (3, 0, 0), while (3, 4, 0) stays.
  return velocity - normal * std::min(glm::dot(velocity, normal), 0.f);
}

/// The same heading and the same speed across, tilted to lie in the ground.
Vector3 AlongGround(const Vector3& velocity, const Vector3& normal) {
  if (normal.y <= 0) return Deflected(velocity, normal);
  const Vector3 across = Flattened(velocity);
  // Height is chosen to make the direction perpendicular to the normal: (2, 0, 0) on a normal of
  // (-0.6, 0.8, 0) turns towards (2, 1.5, 0) and is scaled to (1.6, 1.2, 0), again a speed of 2.
  return Normalized(across - kUp * (glm::dot(across, normal) / normal.y)) * glm::length(across);
}

Vector3 AlongWall(const Vector3& velocity, const Vector3& normal) {
  // First as if the wall were upright, or a steep slope could be climbed by pushing against it.
  return Deflected(Deflected(velocity, Normalized(Flattened(normal))), normal);
}

}  // namespace

void MotorStep::Run(CharacterMotor& motor, float seconds) {
  _motor = &motor;
  Controller().OnBeforeUpdate(seconds);
  _pose = motor._pose.Current();
  FitCapsule();
  // FindGround looks no farther down than this, so one gathering serves it and LeaveOverlaps.
  GatherObstacles(kStepDownDistance);
  LeaveOverlaps();
  FindGround();
  Controller().OnAfterGrounding(seconds);

  Controller().OnRotationUpdate(_pose.rotation, seconds);
  _pose.rotation = glm::normalize(_pose.rotation);
  Controller().OnVelocityUpdate(motor._velocity, seconds);
  if (!IsFinite(motor._velocity)) motor._velocity = kZero;
  Move(seconds);

  // A callback may have stopped the motor, which then keeps its old pose.
  if (!motor.IsRunning()) return;
  motor._pose.Advance(_pose);
  // The controller may have teleported it meanwhile.
  motor._pose.AdoptChanges(motor.transform());
  motor._pose.Show(motor.transform(), 1);
  Controller().OnAfterUpdate(seconds);
}

MotorController& MotorStep::Controller() {
  return _motor->_controller ? *_motor->_controller : _noController;
}

void MotorStep::FitCapsule() {
  if (!_motor->capsule) return;
  const CapsuleCollider& collider = *_motor->capsule;
  RoundedBox size = collider.WorldSize();
  // The radius never falls below a skin: 0.03 becomes 0.02, not 0.01.
  size.radius = std::max(size.radius - kSkin, kSkin);
  _capsule.Resize(size);
  _capsuleCenter = collider.Center() * collider.transform().WorldScale();
}

void MotorStep::GatherObstacles(float distance) {
  _obstacles.clear();
  const ColliderShape* own = _motor->capsule ? ColliderShape::Of(*_motor->capsule) : nullptr;
  if (!own) return;
  _index.Visit(_capsule.ExtentAt(CapsulePose()).Grown(distance + kSkin), [&](const ColliderShape& shape) {
    if (shape.IsTrigger() || shape.IsLoose() || !own->CanMeet(shape)) return;
    if (!shape.GetCollider().transform().IsAtOrBelow(_motor->transform()))
      _obstacles.emplace_back(shape.GetCollider());
  });
  // The controller is asked after the visit, which keeps its code out of the walk through the
  // index.
  std::erase_if(_obstacles, [this](const Ref<Collider>& c) { return !c || !Controller().IsStoppedBy(*c); });
}

std::optional<MotorStep::Obstruction> MotorStep::Sweep(const Vector3& way, float gap) {
  std::optional<Obstruction> nearest;
  for (const Ref<Collider>& collider : _obstacles) {
    if (!collider) continue;
    const std::optional<Obstruction> found = SweepAgainst(*ColliderShape::Of(*collider), way, gap);
    if (found && (!nearest || found->share < nearest->share)) nearest = found;
  }
  if (!nearest) return std::nullopt;
  // A maxSlope of 60 degrees asks for a normal whose y is at least 0.5.
  nearest->hit.isStable = nearest->hit.normal.y >= std::cos(_motor->maxSlope * kDegreesToRadians);
  Controller().OnStabilityReport(nearest->hit);
  return nearest;
}

// Advances by the distance left over the speed of closing in, which cannot carry one convex shape
// past another. With a way of 1 straight down, a distance of 0.41 and a gap of 0.01, the first
// advance goes to a share of 0.4.
std::optional<MotorStep::Obstruction> MotorStep::SweepAgainst(const ColliderShape& shape, const Vector3& way,
                                                              float gap) const {
  float share = 0;
  for (int advance = 0;; ++advance) {
    const RigidPose pose = RigidPose{way * share} * CapsulePose();
    const Separation apart =
        Separate(_capsule, pose, shape.GetConvex(), shape.GetPose(), OverlapDepth::Measure);
    const float closing = -glm::dot(way, apart.normal);
    // No hit if the capsule moves along or away, or if the rest of the way still leaves enough
    // room.
    if (closing <= 0 || apart.distance - closing * (1 - share) > kLeastRoom) return std::nullopt;
    // A capsule that starts within the gap stops at a share of 0. An approach that has not settled
    // by the last advance counts as a hit where it has got to.
    if (apart.distance <= gap + kSweepPrecision || advance == kMostSweepAdvances) {
      return Obstruction{{shape.GetCollider(), apart.point, apart.normal}, share};
    }
    share += (apart.distance - gap) / closing;
  }
}

void MotorStep::LeaveOverlaps() {
  for (const Ref<Collider>& collider : _obstacles) {
    if (!collider) continue;
    const ColliderShape& shape = *ColliderShape::Of(*collider);
    const Separation apart =
        Separate(_capsule, CapsulePose(), shape.GetConvex(), shape.GetPose(), OverlapDepth::Measure);
    if (apart.distance >= kHitGap - kSweepPrecision) continue;
    // An overlap 0.03 deep moves the capsule by 0.04, out to the hit gap. Later obstacles are
    // measured from the new place.
    _pose.position += apart.normal * (kHitGap - apart.distance);
    if (apart.distance < 0) Controller().OnDiscreteCollision(*collider);
  }
}

void MotorStep::FindGround() {
  const bool wasGrounded = std::exchange(_motor->_groundNormal, std::nullopt).has_value();
  // A motor that rises in the air must not be pulled down, but one that stood may be rising with a
  // slope.
  if (!wasGrounded && _motor->_velocity.y > 0) return;
  const Vector3 standing = _pose.position;
  const Vector3 way = -kUp * (kSkin + (wasGrounded ? kStepDownDistance : kLandingDistance));
  // The sweep starts a skin higher and is longer by as much, so ground that is too close is found
  // as well: from 0.01 above it, the capsule ends up 0.02 above.
  _pose.position += kUp * kSkin;
  const std::optional<Obstruction> below = Sweep(way, kSkin);
  const Vector3 landed = _pose.position + way * (below ? below->share : 0);
  _pose.position = standing;
  if (!below || !below->hit.isStable) return;
  // Standing still must not shiver with the rounding of the sweep.
  if (glm::distance(landed, standing) > 2 * kSweepPrecision) _pose.position = landed;
  _motor->_groundNormal = below->hit.normal;
  if (below->hit.collider) Controller().OnGroundFound(below->hit);
}

void MotorStep::Move(float seconds) {
  Vector3& velocity = _motor->_velocity;
  std::optional<Vector3>& ground = _motor->_groundNormal;
  // Climbing along a slope is perpendicular to its normal and stays grounded; only a heading
  // clearly off the surface leaves it.
  if (ground && velocity.y > 0 && glm::dot(Normalized(velocity), *ground) > kSkin) ground.reset();
  if (ground) velocity = AlongGround(velocity, *ground);
  if (velocity == kZero) return;
  GatherObstacles(glm::length(velocity) * seconds);

  Vector3 lastWall = kZero;
  for (int slide = 0; slide < kMostSlides && !NearlyEqual(velocity, kZero); ++slide) {
    const std::optional<Obstruction> ahead = Sweep(velocity * seconds, kHitGap);
    _pose.position += velocity * (seconds * (ahead ? ahead->share : 1));
    if (!ahead) return;
    // What carries over is time: a hit at a share of 0.25 of 0.02 seconds leaves 0.015 for the
    // deflected velocity.
    seconds *= 1 - ahead->share;

    const Vector3& normal = ahead->hit.normal;
    if (ahead->hit.isStable) ground = normal;
    velocity = ahead->hit.isStable ? AlongGround(velocity, normal) : AlongWall(velocity, normal);
    // Leading back into the previous wall means a corner, where only motion along the edge shared
    // by both walls is left. Before the first wall the product is 0, so this is passed over.
    if (glm::dot(velocity, lastWall) < 0) {
      const Vector3 corner = Normalized(glm::cross(lastWall, normal));
      velocity = corner * glm::dot(velocity, corner);
    }
    if (!ahead->hit.isStable) lastWall = normal;
    if (ahead->hit.collider) Controller().OnMovementBlocked(ahead->hit);
  }
}

}  // namespace Piecemeal
