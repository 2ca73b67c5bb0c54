/*
 * Holds each object's local pose and derives the world matrix, rotation and scale from it on
 * demand. Setters change local values and mark everything below as stale; the next world reading
 * runs `Refresh`, which brings the parents up to date first. World setters convert into the
 * parent's space and go through the local ones. Order among siblings lives in the list that
 * `Siblings` picks: the parent's children, or the scene's roots.
 */
#include "engine/scene/transform.h"

#include <algorithm>

#include "engine/core/errors.h"
#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"

namespace Piecemeal {
namespace {

Vector3 DivideOrZero(const Vector3& v, const Vector3& by) {
  return {by.x != 0 ? v.x / by.x : 0, by.y != 0 ? v.y / by.y : 0, by.z != 0 ? v.z / by.z : 0};
}

}  // namespace

void Transform::SetLocalPosition(const Vector3& position) {
  if (position == _localPosition) return;
  _localPosition = position;
  MarkStale();
}

void Transform::SetLocalRotation(const Quaternion& rotation) {
  if (rotation == _localRotation) return;
  // The conjugate stands in for the inverse in `SetRotation` and `ToLocalPoint`, which holds only
  // for unit quaternions.
  _localRotation = glm::normalize(rotation);
  MarkStale();
}

void Transform::SetLocalScale(const Vector3& scale) {
  if (scale == _localScale) return;
  _localScale = scale;
  MarkStale();
}

void Transform::SetPosition(const Vector3& position) {
  SetLocalPosition(_parent ? _parent->ToLocalPoint(position) : position);
}

void Transform::SetRotation(const Quaternion& rotation) {
  SetLocalRotation(_parent ? glm::conjugate(_parent->Rotation()) * rotation : rotation);
}

void Transform::LookAt(const Vector3& point, const Vector3& up) {
  SetRotation(LookRotation(point - Position(), up));
}

Vector3 Transform::ToWorldPoint(const Vector3& localPoint) const {
  return Vector3(WorldMatrix() * Vector4(localPoint, 1));
}

Vector3 Transform::ToLocalPoint(const Vector3& worldPoint) const {
  const Vector3 inParent = _parent ? _parent->ToLocalPoint(worldPoint) : worldPoint;
  // Undoes position, rotation and scale in the reverse of the order in which `Refresh` applies
  // them. For an unturned root at x = 1 with scale 2, world x = 5 gives (5 - 1) / 2 = 2. Dividing
  // by axis instead of inverting the matrix keeps a zero scale from producing infinities.
  return DivideOrZero(glm::conjugate(_localRotation) * (inParent - _localPosition), _localScale);
}

void Transform::SetParent(Ref<Transform> parent, bool keepWorldPose) {
  if (parent.Get() == _parent || object()._dying) return;
  // Checked before anything changes, since a loop would leave the recursive walks up and down the
  // tree without an end.
  if (parent && parent->IsAtOrBelow(*this)) throw ArgumentError("An object cannot become its own descendant");
  World::CheckDepth(parent.Get(), this);
  // The world pose must be read under the old parent; once `_parent` changes, these calls answer
  // for the new place.
  const Vector3 position = Position();
  const Quaternion rotation = Rotation();
  const Vector3 scale = WorldScale();

  // `Siblings` follows `_parent`, so this leaves the old list, and the same call after the change
  // joins the new one. A transform that becomes a root stays in its current scene.
  std::erase(Siblings(), this);
  _parent = parent.Get();
  if (_parent) object().SetSceneOfTree(*_parent->object()._scene);
  Siblings().push_back(this);
  MarkStale();
  if (keepWorldPose) {
    SetPosition(position);
    SetRotation(rotation);
    // A world scale of 6 under a parent scaled by 2 becomes a local 3. An axis on which the parent
    // is scaled to 0 gets 0, so its old scale is lost.
    SetLocalScale(_parent ? DivideOrZero(scale, _parent->WorldScale()) : scale);
  }

  object().RefreshActivity();
  for (const Ref<Component>& component : object().GetComponentsInChildren<Component>()) {
    // An earlier hook may have destroyed a component further on in this list, so each is checked
    // before use.
    if (component && component->_woken) Guarded(component, [&] { component->OnParentChanged(); });
  }
}

bool Transform::IsAtOrBelow(const Transform& ancestor) const {
  return this == &ancestor || (_parent && _parent->IsAtOrBelow(ancestor));
}

Transform& Transform::Child(int index) const {
  if (index < 0 || index >= ChildCount()) throw ArgumentOutOfRangeError("There is no child of that index");
  return *_children[static_cast<size_t>(index)];
}

int Transform::SiblingIndex() const {
  return static_cast<int>(std::ranges::find(Siblings(), this) - Siblings().begin());
}

void Transform::SetSiblingIndex(int index) {
  std::vector<Transform*>& siblings = Siblings();
  if (std::erase(siblings, this) == 0) return;
  // The transform is already out of the list, so the limit is the number of the others: with three
  // siblings, index 5 becomes 2, the last place.
  siblings.insert(siblings.begin() + Clamp(index, 0, static_cast<int>(siblings.size())), this);
}

Ref<Transform> Transform::Find(std::string_view name) const {
  std::vector<Transform*> queue = _children;
  // Goes level by level, since children join the end of the queue; that is why the nearest match
  // wins. The queue grows during the walk, so it is indexed and not iterated.
  for (size_t i = 0; i < queue.size(); ++i) {
    Transform& next = *queue[i];
    if (next.Name() == name) return next;
    queue.insert(queue.end(), next._children.begin(), next._children.end());
  }
  return {};
}

void Transform::Refresh() const {
  const glm::mat3 axes = glm::mat3_cast(_localRotation);
  const Matrix local(Vector4(axes[0] * _localScale.x, 0), Vector4(axes[1] * _localScale.y, 0),
                     Vector4(axes[2] * _localScale.z, 0), Vector4(_localPosition, 1));
  if (_parent) {
    // Refreshing the parent first keeps the rule that `MarkStale` relies on: no fresh transform
    // lies below a stale one.
    const Transform& parent = _parent->Refreshed();
    _matrix = parent._matrix * local;
    _rotation = parent._rotation * _localRotation;
    _scale = parent._scale * _localScale;
  } else {
    _matrix = local;
    _rotation = _localRotation;
    _scale = _localScale;
  }
  ++_version;
  _stale = false;
}

void Transform::MarkStale() {
  // Whatever lies below a stale transform is stale already.
  if (std::exchange(_stale, true)) return;
  for (Transform* child : _children) child->MarkStale();
}

std::vector<Transform*>& Transform::Siblings() const {
  return _parent ? _parent->_children : object()._scene->_roots;
}

}  // namespace Piecemeal
