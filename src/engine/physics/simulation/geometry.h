#pragma once

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>

#include <optional>
#include <variant>

#include "engine/physics/collider.h"
#include "engine/physics/smoothed_pose.h"

namespace Piecemeal {

inline btVector3 ToBullet(const Vector3& v) { return {v.x, v.y, v.z}; }
inline Vector3 FromBullet(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
btTransform ToBullet(const RigidPose& pose);
RigidPose FromBullet(const btTransform& transform);

/// Nested scales, or a spoilt number, can put a shape or a body further out than this, where it would
/// overflow the sums of a search tree; there it takes no part.
inline constexpr float kFarthest = 1e9f;
inline bool IsWithinReach(const Vector3& point) { return SquaredLength(point) < kFarthest * kFarthest; }

/// A box along the world's axes.
struct Extent {
  static Extent Around(const Vector3& point) { return {point, point}; }

  Extent With(const Extent& other) const { return {glm::min(low, other.low), glm::max(high, other.high)}; }
  Extent Grown(float margin) const { return {low - margin, high + margin}; }
  bool Overlaps(const Extent& other) const {
    return low.z <= other.high.z && other.low.z <= high.z && low.x <= other.high.x && other.low.x <= high.x &&
           low.y <= other.high.y && other.low.y <= high.y;
  }

  Vector3 low = kZero;
  Vector3 high = kZero;
};

/// A box, or a capsule or sphere, as a Bullet shape whose address stays the same when it is resized.
class Convex {
 public:
  /// Whether there is enough of `size` to be met; a flat box still is.
  static bool HasSubstance(const RoundedBox& size);

  const RoundedBox& Size() const { return _size; }
  void Resize(const RoundedBox& size);

  btConvexShape& Shape() const;
  Extent ExtentAt(const RigidPose& pose) const;
  /// No less than the way that any of its points covers because it turns between the two poses.
  float Swing(const RigidPose& from, const RigidPose& to) const;

 private:
  RoundedBox _size;
  mutable std::variant<btCapsuleShape, btBoxShape> _shape{std::in_place_index<0>, 1.f, 0.f};
};

/// How a first shape stands to a second.
struct Separation {
  float distance = 0;      ///< Negative when they overlap.
  Vector3 normal = kZero;  ///< The way in which the first gets clear of the second.
  Vector3 point = kZero;   ///< On the second.
};

/// A convex shape on its way between two poses.
struct Passage {
  const Convex& convex;
  RigidPose from;
  RigidPose to;
};

/// Finding how deep an overlap is costs many times more than finding that there is one.
enum class OverlapDepth { Measure, Ignore };

Separation Separate(const Convex& first, const RigidPose& firstPose, const Convex& second,
                    const RigidPose& secondPose, OverlapDepth depth);

/// The share of their way at which two shapes first come within `gap` of each other.
std::optional<float> FirstTouch(const Passage& first, const Passage& second, float gap);

}  // namespace Piecemeal
