#pragma once

#include "arcade_idle/exchange/saving/pick_up_thrower.h"
#include "arcade_idle/world/land/land_block.h"

namespace Piecemeal::ArcadeIdle::Resource {
class ResourceData;
class ResourceGrowable;
}  // namespace Piecemeal::ArcadeIdle::Resource

namespace Piecemeal::ArcadeIdle::Colony {

/// A machine that throws pick-ups of its kind onto the ground whenever a drop into it ends. With a
/// `GiveawayEntitySaver` beside it, those left uncollected when the game ended are thrown again at the next
/// launch.
class ResourceConverter : public Land::LandItem, public Generic::PickUpThrower {
 public:
  static void Describe(Type<ResourceConverter>& type);

  Ref<Resource::ResourceData> acceptableResource;
  float spreadFactor = 1;  ///< Pick-ups land from 1 to this + 2 away.

  Ref<Resource::ResourceData> AcceptableResource() const { return acceptableResource; }

  /// Compares the kinds' ids.
  virtual bool CanReceiveFood(Ref<Resource::ResourceData> kind) const;
  virtual void DropStart(Ref<Resource::ResourceGrowable> /*resource*/) {}
  virtual void DropEnd(Ref<Resource::ResourceGrowable> /*resource*/) { SpitOutCollectible(); }
  virtual float GetProcessingTime() const { return 0; }
  /// How many pick-ups one drop gives.
  virtual int GetCovertMultiplier() const { return 1; }
  virtual Ref<Transform> GetInputTransform() const;
  virtual Vector3 GetOutputPoint(const Vector3& source) const;
  /// Returns how many it threw.
  virtual int SpitOutCollectible();
  virtual Vector3 GetSourcePosition() const;

 private:
  void ThrowAgain(int count) override { Throw(count); }
  void Throw(int count);
};

}  // namespace Piecemeal::ArcadeIdle::Colony

namespace Piecemeal::ArcadeIdle::Global {

/// The same machine, under the name that suits a kitchen.
class FoodConverter : public Colony::ResourceConverter {};

}  // namespace Piecemeal::ArcadeIdle::Global
