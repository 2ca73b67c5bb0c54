#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace Piecemeal {

/// An object's place in the hierarchy and in space. What is not called local is in world space.
class Transform final : public Component {
 public:
  const Vector3& LocalPosition() const { return _localPosition; }
  const Quaternion& LocalRotation() const { return _localRotation; }
  const Vector3& LocalScale() const { return _localScale; }
  void SetLocalPosition(const Vector3& position);
  void SetLocalRotation(const Quaternion& rotation);
  void SetLocalScale(const Vector3& scale);

  Vector3 Position() const { return Vector3(WorldMatrix()[3]); }
  Quaternion Rotation() const { return Refreshed()._rotation; }
  /// The product of the scales above it; exact unless a turned child lies under an uneven scale.
  Vector3 WorldScale() const { return Refreshed()._scale; }
  void SetPosition(const Vector3& position);
  void SetRotation(const Quaternion& rotation);

  Vector3 Right() const { return Rotation() * kRight; }
  Vector3 Up() const { return Rotation() * kUp; }
  Vector3 Forward() const { return Rotation() * kForward; }

  /// Moves along its own axes, by world units.
  void Translate(const Vector3& step) { SetPosition(Position() + Rotation() * step); }
  /// Turns about its own axes.
  void Rotate(const Vector3& degrees) { SetLocalRotation(_localRotation * FromEuler(degrees)); }
  void LookAt(const Vector3& point, const Vector3& up = kUp);

  const Matrix& WorldMatrix() const { return Refreshed()._matrix; }
  Vector3 ToWorldPoint(const Vector3& localPoint) const;
  /// An axis that is scaled to nothing gives 0.
  Vector3 ToLocalPoint(const Vector3& worldPoint) const;
  /// Differs from its last reading whenever the world pose may have changed.
  uint32_t Version() const { return Refreshed()._version; }

  Ref<Transform> Parent() const { return _parent; }
  /// An empty `parent` makes it a root. It becomes the last child and moves to the parent's scene.
  void SetParent(Ref<Transform> parent, bool keepWorldPose = true);
  bool IsAtOrBelow(const Transform& ancestor) const;

  int ChildCount() const { return static_cast<int>(_children.size()); }
  Transform& Child(int index) const;
  /// A snapshot, safe to walk while the hierarchy changes.
  std::vector<Ref<Transform>> Children() const { return {_children.begin(), _children.end()}; }
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  /// The descendant called `name` that lies nearest, inactive ones included.
  Ref<Transform> Find(std::string_view name) const;

 private:
  friend class SceneObject;
  friend class Scene;
  friend class World;

  const Transform& Refreshed() const {
    if (_stale) Refresh();
    return *this;
  }
  void Refresh() const;
  void MarkStale();
  std::vector<Transform*>& Siblings() const;

  Vector3 _localPosition = kZero;
  Quaternion _localRotation = kNoRotation;
  Vector3 _localScale = kOne;
  Transform* _parent = nullptr;
  std::vector<Transform*> _children;

  mutable Matrix _matrix{1};
  mutable Quaternion _rotation = kNoRotation;
  mutable Vector3 _scale = kOne;
  mutable uint32_t _version = 0;
  mutable bool _stale = true;
};

}  // namespace Piecemeal
