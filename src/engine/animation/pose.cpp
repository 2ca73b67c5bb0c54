/*
 * Mixes a frame's samples, layer by layer, into slots for joint properties. Samples pile up with
 * their weights in a slot's layer sum, FinishLayer lays that over the value so far, and Apply
 * writes the outcome and resets the slots for the next frame.
 */
#include "engine/animation/pose.h"

#include "engine/core/log.h"

namespace Piecemeal {
namespace {

using Property = AnimationClip::Property;

/// A quaternion and its negative are one rotation; summing the nearer of the two blends the short way.
void Accumulate(Vector4& sum, const Vector4& value, float weight, Property property) {
  sum += value * (property == Property::Rotation && glm::dot(sum, value) < 0 ? -weight : weight);
}

}  // namespace

Ref<Transform> Pose::FindJoint(const std::string& name) const {
  const Ref<Transform> joint = name == "." ? _root : _root->Find(name);
  if (!joint) Log::Warning("{} has no joint \"{}\" to animate", _root->Label(), name);
  return joint;
}

size_t Pose::SlotFor(Ref<Transform> joint, Property property) {
  // Slots are never removed, so the index that a binding keeps stays good as the list grows.
  for (size_t i = 0; i < _slots.size(); ++i) {
    if (_slots[i].joint == joint && _slots[i].property == property) return i;
  }
  const Vector3 rest = property == Property::Scale ? joint->LocalScale() : joint->LocalPosition();
  _slots.push_back({joint, property, rest, joint->LocalRotation()});
  _slots.back().value = _slots.back().Neutral();
  return _slots.size() - 1;
}

void Pose::Add(size_t slot, const Vector3& sample, float weight) {
  Slot& target = _slots[slot];
  Vector4 value(sample, 1);
  if (target.property == Property::Rotation) {
    const Quaternion turn = FromEuler(sample);
    value = {turn.x, turn.y, turn.z, turn.w};
  }
  Accumulate(target.layerSum, value, weight, target.property);
  target.layerWeight += weight;
}

void Pose::FinishLayer() {
  for (Slot& slot : _slots) {
    if (slot.layerWeight == 0) continue;
    // With weights that add up to 0.25, the layers beneath, or the rest pose, keep a share of
    // 0.75.
    Accumulate(slot.layerSum, slot.value, Clamp01(1 - slot.layerWeight), slot.property);
    // A weighted sum of quaternions is seldom of unit length, which a rotation needs.
    slot.value = slot.property == Property::Rotation ? glm::normalize(slot.layerSum) : slot.layerSum;
    slot.layerSum = Vector4(0);
    slot.layerWeight = 0;
    slot.isDriven = true;
  }
}

void Pose::Apply() {
  for (Slot& slot : _slots) {
    // The frame after the last driven one still writes, with a neutral value, and that puts the
    // joint back to rest.
    if (!slot.isDriven && !slot.wasDriven) continue;
    if (slot.joint) slot.Write();
    slot.wasDriven = std::exchange(slot.isDriven, false);
    slot.value = slot.Neutral();
  }
}

Vector4 Pose::Slot::Neutral() const { return {property == Property::Scale ? kOne : kZero, 1}; }

void Pose::Slot::Write() const {
  switch (property) {
    case Property::Position: return joint->SetLocalPosition(restVector + Vector3(value));
    case Property::Rotation:
      // The turn is made within the joint's resting frame. The constructor takes w first, while
      // the slot holds it last.
      return joint->SetLocalRotation(restRotation * Quaternion(value.w, value.x, value.y, value.z));
    case Property::Scale: return joint->SetLocalScale(restVector * Vector3(value));
  }
}

}  // namespace Piecemeal
