/*
 * Measures boxes and capsules for the rest of physics: their extents, the gap between two of them,
 * and when two moving ones first touch. `Separate` hands both shapes to Bullet's closest-point
 * search, after `NearPart` has cut down large boxes. `FirstTouch` calls it repeatedly along two
 * passages, using `Swing` to bound what turning can add to the approach.
 */
#include "engine/physics/simulation/geometry.h"

#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btPointCollector.h>
#include <BulletCollision/NarrowPhaseCollision/btVoronoiSimplexSolver.h>

namespace Piecemeal {
namespace {

constexpr float kLeastHalfSize = 1e-3f;
constexpr float kLargest = 1e6f;
// Bullet rounds a box's edges by its margin.
constexpr float kBoxMargin = 5e-3f;
// A turn is at most this many times the distance between its two quaternions, in radians.
constexpr float kTurnPerChord = 2.3f;
constexpr int kMostAdvances = 64;
constexpr float kTrimMargin = 2;

/// A shape where it stands, with a large box cut down to the part that may be nearest to another shape. Given
/// the whole of a track, Bullet loses its precision and even turns normals round.
class NearPart {
 public:
  NearPart(const Convex& whole, const RigidPose& pose, const Convex& other, const Vector3& otherPosition)
      : _whole(whole), _pose(pose) {
    const Vector3& half = whole.Size().halfSize;
    // For a unit cube this is 0.87 + 2 = 2.87. A floor with half sizes of 50, 0.5 and 50 and the
    // cube over x = 49 is cut to x from 46.13 to 50, so the floor's real edge stays where it is.
    const float reach = glm::length(other.Size().halfSize) + other.Size().radius + kTrimMargin;
    // Capsules are never cut, nor are boxes that are small enough already.
    if (whole.Size().radius > 0 || std::max({half.x, half.y, half.z}) <= reach) return;
    const Vector3 nearest = glm::clamp((pose.Inverse() * RigidPose{otherPosition}).position, -half, half);
    const Vector3 low = glm::max(nearest - reach, -half);
    const Vector3 high = glm::min(nearest + reach, half);
    _part.emplace().Resize({(high - low) / 2.f});
    _pose = pose * RigidPose{(low + high) / 2.f};
  }

  const btConvexShape& Shape() const { return _part ? _part->Shape() : _whole.Shape(); }
  const RigidPose& GetPose() const { return _pose; }

 private:
  // Only referred to, so it must outlive this object.
  const Convex& _whole;
  RigidPose _pose;
  std::optional<Convex> _part;
};

}  // namespace

btTransform ToBullet(const RigidPose& pose) {
  const Quaternion& q = pose.rotation;
  // Bullet takes the quaternion's w last, while `Quaternion` is built with w first.
  return btTransform(btQuaternion(q.x, q.y, q.z, q.w), ToBullet(pose.position));
}

RigidPose FromBullet(const btTransform& transform) {
  const btQuaternion q = transform.getRotation();
  return {FromBullet(transform.getOrigin()), Quaternion(q.w(), q.x(), q.y(), q.z())};
}

bool Convex::HasSubstance(const RoundedBox& size) {
  const Vector3 half = size.halfSize + size.radius;
  // A flat plate counts, a line or a point does not: half sizes of 1, 1, 0 pass and 1, 0, 0 fail.
  // NaN and infinite sizes fail the comparison with `kLargest`.
  const int thickAxes = (half.x > kLeastHalfSize) + (half.y > kLeastHalfSize) + (half.z > kLeastHalfSize);
  return thickAxes >= 2 && half.x + half.y + half.z < kLargest;
}

void Convex::Resize(const RoundedBox& size) {
  // Keeps the size as given, not as thickened below, so that comparing it with the collider's size
  // later finds no false change.
  _size = size;
  if (size.radius > 0) {
    // A capsule stands along y, and its `halfSize.y` is half the distance between the centers of
    // its two caps. With zero there it is a sphere.
    _shape.emplace<btCapsuleShape>(size.radius, size.halfSize.y * 2);
    return;
  }
  btBoxShape& box = _shape.emplace<btBoxShape>(ToBullet(glm::max(size.halfSize, kLeastHalfSize)));
  // Bullet gives very thin boxes a smaller margin of its own, which the minimum preserves.
  box.setMargin(std::min(box.getMargin(), kBoxMargin));
}

btConvexShape& Convex::Shape() const {
  return std::visit([](btConvexShape& shape) -> btConvexShape& { return shape; }, _shape);
}

Extent Convex::ExtentAt(const RigidPose& pose) const {
  const glm::mat3 axes = glm::mat3_cast(pose.rotation);
  const Vector3& half = _size.halfSize;
  // Adds up what each turned axis covers along the world's axes: a cube with half sizes of 1,
  // turned 45 degrees about y, reaches 1.41 along x and z.
  const Vector3 reach =
      glm::abs(axes[0]) * half.x + glm::abs(axes[1]) * half.y + glm::abs(axes[2]) * half.z + _size.radius;
  return {pose.position - reach, pose.position + reach};
}

float Convex::Swing(const RigidPose& from, const RigidPose& to) const {
  if (from.rotation == to.rotation) return 0;
  const float chord =
      std::min(glm::length(to.rotation - from.rotation), glm::length(to.rotation + from.rotation));
  return kTurnPerChord * chord * glm::length(_size.halfSize);
}

Separation Separate(const Convex& first, const RigidPose& firstPose, const Convex& second,
                    const RigidPose& secondPose, OverlapDepth depth) {
  const NearPart one(first, firstPose, second, secondPose.position);
  const NearPart other(second, secondPose, first, firstPose.position);
  btVoronoiSimplexSolver simplex;
  btGjkEpaPenetrationDepthSolver depthSolver;
  btGjkPairDetector detector(&one.Shape(), &other.Shape(), &simplex,
                             depth == OverlapDepth::Measure ? &depthSolver : nullptr);
  btGjkPairDetector::ClosestPointInput input;
  input.m_transformA = ToBullet(one.GetPose());
  input.m_transformB = ToBullet(other.GetPose());
  btPointCollector closest;
  detector.getClosestPoints(input, closest, nullptr);
  // Without a result, all but the point keep their default values.
  if (!closest.m_hasResult) return {.point = firstPose.position};
  return {closest.m_distance, FromBullet(closest.m_normalOnBInWorld), FromBullet(closest.m_pointInWorld)};
}

// Advances as far as the two certainly cannot meet, again and again. Bullet's own casts do the same, but for
// one moving shape only, and they drop a touch that is there from the start.
std::optional<float> FirstTouch(const Passage& first, const Passage& second, float gap) {
  const Vector3 way = (first.to.position - first.from.position) - (second.to.position - second.from.position);
  const float swing = first.convex.Swing(first.from, first.to) + second.convex.Swing(second.from, second.to);
  float share = 0;
  for (int advance = 0; advance <= kMostAdvances; ++advance) {
    // The last round looks at the end of the passage, so a slow approach that ends in a touch is
    // still found.
    if (advance == kMostAdvances) share = 1;
    const Separation apart =
        Separate(first.convex, RigidPose::Between(first.from, first.to, share), second.convex,
                 RigidPose::Between(second.from, second.to, share), OverlapDepth::Ignore);
    if (apart.distance <= gap) return share;
    // The normal points from the second shape to the first, so moving against it closes the gap.
    // Adding the whole swing makes this the most that the gap can shrink over a full step.
    const float closing = swing - glm::dot(way, apart.normal);
    // Also ends the search when the shapes draw apart or the passage is used up, so the division
    // below always has a positive divisor.
    if (closing * (1 - share) < apart.distance - gap) break;
    // At a distance of 1 and a closing of 4, nothing can meet before a quarter of the step, so the
    // next look is there.
    share = std::min(share + apart.distance / closing, 1.f);
  }
  return std::nullopt;
}

}  // namespace Piecemeal
