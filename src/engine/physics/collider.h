#pragma once

#include <memory>

#include "engine/scene/scene_object.h"

namespace Piecemeal {

class RigidBody;
class ColliderShape;

/// A box with rounded edges, which is also how a sphere and a capsule are described.
struct RoundedBox {
  Vector3 halfSize = kZero;  ///< Of the core that `radius` lies around.
  float radius = 0;

  bool operator==(const RoundedBox&) const = default;
};

/// The shape that an object has for physics. It follows the object's world pose and scale, and is absent
/// while disabled or scaled to nothing.
///
/// It belongs to the nearest `RigidBody` at or above its object. Without one it stays where its transform
/// puts it, and may be moved and tweened. Which layers touch is set by "layerContacts" in the configuration.
class Collider : public Component {
 public:
  static void Describe(Type<Collider>& type);

  ~Collider() override;

  /// A trigger reports contacts and stops nothing.
  bool IsTrigger() const { return _isTrigger; }
  void SetTrigger(bool isTrigger);

  /// In the object's own space.
  const Vector3& Center() const { return _center; }

  /// The body that it belongs to, if any.
  Ref<RigidBody> Body() const;

  /// Its size in world units, along the object's own axes.
  RoundedBox WorldSize() const { return Scaled(glm::abs(transform().WorldScale())); }

 protected:
  Collider();

 private:
  friend class ColliderShape;
  friend class PhysicsWorld;

  virtual RoundedBox Scaled(const Vector3& scale) const = 0;

  /// Makes physics look at it anew.
  void MarkChanged();
  void OnEnabled() override;
  void OnDisabled() override;
  void OnParentChanged() override { MarkChanged(); }

  Vector3 _center = kZero;
  bool _isTrigger = false;
  std::unique_ptr<ColliderShape> _shape;
};

class BoxCollider final : public Collider {
 public:
  static void Describe(Type<BoxCollider>& type);

  const Vector3& Size() const { return _size; }

 private:
  RoundedBox Scaled(const Vector3& scale) const override;

  Vector3 _size = kOne;
};

/// Under an uneven scale it takes the largest.
class SphereCollider final : public Collider {
 public:
  static void Describe(Type<SphereCollider>& type);

  float Radius() const { return _radius; }

 private:
  RoundedBox Scaled(const Vector3& scale) const override;

  float _radius = 0.5f;
};

/// Stands along the object's y axis; its height includes both caps.
class CapsuleCollider final : public Collider {
 public:
  static void Describe(Type<CapsuleCollider>& type);

  float Radius() const { return _radius; }
  float Height() const { return _height; }

 private:
  RoundedBox Scaled(const Vector3& scale) const override;

  float _radius = 0.5f;
  float _height = 2;
};

}  // namespace Piecemeal
