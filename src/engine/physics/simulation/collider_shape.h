#pragma once

#include <BulletCollision/CollisionDispatch/btCollisionObject.h>

#include <vector>

#include "engine/physics/contact_listener.h"
#include "engine/physics/simulation/geometry.h"
#include "engine/physics/simulation/layer_table.h"

struct btDbvtNode;

namespace Piecemeal {

class Dynamics;
class LooseBody;
class ShapeIndex;

/// What physics knows of one collider: where it is, where the last step left it, what carries it and who
/// listens to it.
class ColliderShape {
 public:
  /// The shape of a collider that has been enabled at some time, or null.
  static ColliderShape* Of(const Collider& collider) { return collider._shape.get(); }

  ColliderShape(Collider& collider, uint64_t id, const LayerTable& layers, ShapeIndex& index,
                Dynamics& dynamics);

  /// Brings it up to date with its collider. When nothing has changed this is a few comparisons.
  void Refresh() {
    if (_needsReview || _object.Layer() != _layer || CountComponents() != _componentCount) {
      Review();
    } else if (_object.transform().Version() != _transformVersion) {
      Measure();
    }
  }
  /// Makes the next `Refresh` look at everything anew.
  void AskForReview() { _needsReview = true; }
  /// Takes it out of the world, until a `Refresh`.
  void Withdraw();

  /// Wherever it goes until `EndJump`, it has not passed through what lies between.
  void BeginJump();
  void EndJump() { _jumping = false; }
  /// Goes where its loose body has gone.
  void FollowBody();
  /// Tells the loose bodies' world where it now stands.
  void Publish();
  void EndStep();

  Collider& GetCollider() const { return _collider; }
  /// Counts up in the order of first enabling, and orders whatever must not depend on addresses.
  uint64_t Id() const { return _id; }
  bool IsPresent() const { return _present; }
  bool IsTrigger() const { return _isTrigger; }
  bool IsLoose() const { return _body != nullptr; }
  const LayerFilter& Filter() const { return _filter; }
  bool CanMeet(const ColliderShape& other) const {
    return _filter.Meets(other._filter) && _carrier != other._carrier && _present && other._present;
  }
  const std::vector<Ref<ContactListener>>& Listeners() const { return _listeners; }

  const Convex& GetConvex() const { return _convex; }
  const RigidPose& GetPose() const { return _pose; }
  /// Relative to its loose body's object.
  const RigidPose& PoseInBody() const { return _poseInBody; }
  /// Whether it has moved or changed since the last step.
  bool HasStirred() const { return _stirred; }
  Passage GetPassage() const { return {_convex, _lastPose, _pose}; }
  Passage AtRest() const { return {_convex, _pose, _pose}; }
  /// Holds all of its passage, with room for near misses.
  const Extent& Reach() const { return _reach; }
  /// What loose bodies run into, while it is solid and not loose itself.
  const btCollisionObject& Fixture() const { return _fixture; }

 private:
  friend class ShapeIndex;

  size_t CountComponents() const { return _object.Components().size() + _carrier->Components().size(); }
  void Review();
  void FindListeners();
  void Measure();
  void MeasureInBody(const Vector3& center);
  void MoveTo(const RigidPose& pose);
  void Stir(int stepsToRest);

  // What `Refresh` reads comes first, so that a shape at rest costs one cache line.
  const SceneObject& _object;
  const SceneObject* _carrier;  ///< The nearest object with a body or a motor, else its own.
  size_t _componentCount = 0;
  uint32_t _transformVersion = 0;
  int _layer = 0;
  bool _needsReview = true;

  bool _present = false;
  bool _stirred = false;
  bool _jumping = false;
  bool _published = false;
  bool _isTrigger = false;
  LayerFilter _filter;
  Extent _reach;
  Extent _extent;
  Extent _lastExtent;
  RigidPose _pose;
  RigidPose _lastPose;
  RigidPose _poseInBody;
  int _stepsToRest = 0;
  btDbvtNode* _leaf = nullptr;
  LooseBody* _body = nullptr;
  std::vector<Ref<ContactListener>> _listeners;

  Collider& _collider;
  const uint64_t _id;
  const LayerTable& _layers;
  ShapeIndex& _index;
  Dynamics& _dynamics;
  Convex _convex;
  btCollisionObject _fixture;
};

}  // namespace Piecemeal
