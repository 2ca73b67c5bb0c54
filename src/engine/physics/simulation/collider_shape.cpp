/*
 * Mirrors one collider into the physics world: its pose, its extents, what carries it and who
 * listens to it. `Refresh` leads either to `Review`, which looks up everything anew and then
 * measures, or to `Measure` alone when only the transform has changed. A new pose goes through
 * `MoveTo`, and `Stir` then marks the shape for the index and for `Publish`, which hands solid
 * shapes without a loose body to `Dynamics`. `EndStep` makes the present pose the start of the
 * next passage, so it has to come after whatever reads the passage.
 */
#include "engine/physics/simulation/collider_shape.h"

#include "engine/physics/character_motor.h"
#include "engine/physics/simulation/loose_body.h"

namespace Piecemeal {
namespace {

// Farther than the fastest thing goes in the slowest frame: a longer move is a teleport.
constexpr float kLongestPassage = 12;
constexpr float kNearMiss = 0.02f;
// How far a turning shape may bulge out of its first and last extents, as a share of its swing.
constexpr float kBulgePerSwing = 0.4f;
// Longer than the steps of one slow frame, in which whatever the frames move seems to lie still.
constexpr int kStepsToRest = 25;
constexpr float kLeastShiftInBody = 1e-3f;

Ref<RigidBody> RunningBodyOf(const SceneObject& object) {
  const Ref<RigidBody> body = object.GetComponent<RigidBody>();
  return body && body->IsRunning() ? body : nullptr;
}

// Starts at the object itself, so its own body or motor wins over one farther up. With neither on
// the way to the root, the object carries itself.
const SceneObject& FindCarrier(const SceneObject& object) {
  for (Ref<Transform> at = object.transform(); at; at = at->Parent()) {
    if (RunningBodyOf(at->object()) || at->object().GetComponent<CharacterMotor>()) return at->object();
  }
  return object;
}

}  // namespace

ColliderShape::ColliderShape(Collider& collider, uint64_t id, const LayerTable& layers, ShapeIndex& index,
                             Dynamics& dynamics)
    : _object(collider.object()),
      _carrier(&_object),
      _collider(collider),
      _id(id),
      _layers(layers),
      _index(index),
      _dynamics(dynamics) {}

void ColliderShape::Withdraw() {
  if (_body) std::exchange(_body, nullptr)->Detach(*this);
  _dynamics.RemoveFixture(_fixture);
  _index.Remove(*this);
  _present = false;
  // The next `Refresh` then runs a full `Review`, which also finds the body again that was let go
  // here.
  _needsReview = true;
}

void ColliderShape::Review() {
  _carrier = &FindCarrier(_object);
  _componentCount = CountComponents();
  _layer = _object.Layer();
  _isTrigger = _collider.IsTrigger();
  _needsReview = false;
  FindListeners();

  const Ref<RigidBody> body = RunningBodyOf(*_carrier);
  if (_body) _body->Detach(*this);
  _body = body ? LooseBody::Of(*body) : nullptr;
  if (_body) _body->Attach(*this);
  // Only a solid shape takes on its body's loose layer; a trigger keeps the layer of its object.
  _filter = _layers.FilterOf(_body && !_isTrigger ? _body->Layer().value_or(_layer) : _layer);

  // The broad phase takes in a filter only when a fixture is first placed, so the old entry has to
  // go for the new filter to count.
  _dynamics.RemoveFixture(_fixture);
  Measure();
  // `Measure` stirs nothing when the pose is the same, yet a new filter or carrier must still be
  // published and compared.
  Stir(1);
}

void ColliderShape::FindListeners() {
  _listeners = _object.GetComponents<ContactListener>();
  if (_carrier == &_object) return;
  std::ranges::copy(_carrier->GetComponents<ContactListener>(), std::back_inserter(_listeners));
}

void ColliderShape::Measure() {
  const Transform& transform = _object.transform();
  _transformVersion = transform.Version();
  const Vector3 center = transform.ToWorldPoint(_collider.Center());
  const RoundedBox size = _collider.WorldSize();
  const bool present = Convex::HasSubstance(size) && IsWithinReach(center);
  const bool appears = present && !_present;
  // Coming, going and resizing each change what a loose body is made of, so it is dismantled in
  // all three cases.
  const bool reshaped = std::exchange(_present, present) != present || (present && size != _convex.Size());
  if (reshaped && _body) _body->Dismantle();
  if (!present) {
    _dynamics.RemoveFixture(_fixture);
    _index.Remove(*this);
    return;
  }

  if (reshaped) _convex.Resize(size);
  // Its last pose is stale or was never set, and a passage from there would touch things on the
  // way.
  if (appears) _jumping = true;
  if (_body) MeasureInBody(center);
  const RigidPose pose = _body ? _body->GetPose() * _poseInBody : RigidPose{center, transform.Rotation()};
  if (!reshaped && pose == _pose) return;
  MoveTo(pose);
  // Most of what appears is scenery, which should join the tree at once.
  Stir(appears ? 1 : kStepsToRest);
}

void ColliderShape::MeasureInBody(const Vector3& center) {
  const Transform& transform = _object.transform();
  // A collider on the carrier itself depends on its center and scale alone, so the carrier's
  // movement cannot bring in rounding errors.
  const RigidPose pose = _carrier == &_object ? RigidPose{_collider.Center() * transform.WorldScale()}
                                              : RigidPose::Of(_carrier->transform()).Inverse() *
                                                    RigidPose{center, transform.Rotation()};
  // Working back from world poses gives slightly different numbers each time. Without this
  // tolerance, a child that merely rides along would have its body dismantled again and again.
  if (glm::distance(pose.position, _poseInBody.position) < kLeastShiftInBody &&
      glm::length(pose.rotation - _poseInBody.rotation) < kLeastShiftInBody) {
    return;
  }
  _poseInBody = pose;
  _body->Dismantle();
}

void ColliderShape::BeginJump() {
  _jumping = true;
  Stir(1);
}

void ColliderShape::FollowBody() {
  if (!_present) return;
  MoveTo(_body->GetPose() * _poseInBody);
  Stir(kStepsToRest);
}

void ColliderShape::MoveTo(const RigidPose& pose) {
  _pose = pose;
  _extent = _convex.ExtentAt(pose);
  // A move of 13 units in one step counts as a teleport and leaves a passage of no length. The
  // last pose is reset before `_reach` is worked out, so the swing is zero then too.
  if (_jumping || SquaredLength(pose.position - _lastPose.position) > kLongestPassage * kLongestPassage) {
    _lastPose = pose;
    _lastExtent = _extent;
  }
  _reach = _extent.With(_lastExtent).Grown(kNearMiss + kBulgePerSwing * _convex.Swing(_lastPose, pose));
}

void ColliderShape::Stir(int stepsToRest) {
  if (!_present) return;
  _stirred = true;
  _published = false;
  _index.Rouse(*this, stepsToRest);
}

void ColliderShape::Publish() {
  // `_published` is set even for triggers and parts of loose bodies, which have no fixture to
  // place, so they are passed over until they stir again.
  if (std::exchange(_published, true) || _isTrigger || _body) return;
  _fixture.setCollisionShape(&_convex.Shape());
  _fixture.setWorldTransform(ToBullet(_pose));
  _dynamics.PlaceFixture(_fixture, _extent.Grown(kNearMiss), _filter);
}

void ColliderShape::EndStep() {
  if (!std::exchange(_stirred, false)) return;
  _lastPose = _pose;
  _lastExtent = _extent;
  // The passage is over, so the reach shrinks from both extents and the bulge to the present
  // extent.
  _reach = _extent.Grown(kNearMiss);
}

}  // namespace Piecemeal
