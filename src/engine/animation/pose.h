#pragma once

#include <vector>

#include "engine/animation/animation_clip.h"
#include "engine/scene/transform.h"

namespace Piecemeal {

/// The joint properties that one player's clips drive, and their values while a frame is mixed.
class Pose {
 public:
  explicit Pose(Ref<Transform> root) : _root(root) {}

  /// "." is the root itself. Warns when there is no such joint.
  Ref<Transform> FindJoint(const std::string& name) const;
  /// The slot for that property, whose value at the first asking counts as its rest pose.
  size_t SlotFor(Ref<Transform> joint, AnimationClip::Property property);

  /// Adds a track's sample to the layer being mixed.
  void Add(size_t slot, const Vector3& sample, float weight);
  /// Lays what was added over the layers beneath, which show through where the weights fall short of 1.
  void FinishLayer();
  /// Writes the result to the joints. One that is no longer driven returns to rest and is then left alone.
  void Apply();

 private:
  /// Values are relative to rest; a rotation is held as a quaternion's four numbers.
  struct Slot {
    Vector4 Neutral() const;
    void Write() const;

    Ref<Transform> joint;
    AnimationClip::Property property;
    Vector3 restVector;
    Quaternion restRotation;
    Vector4 value{0};
    Vector4 layerSum{0};
    float layerWeight = 0;
    bool isDriven = false;
    bool wasDriven = false;
  };

  Ref<Transform> _root;
  std::vector<Slot> _slots;
};

}  // namespace Piecemeal
