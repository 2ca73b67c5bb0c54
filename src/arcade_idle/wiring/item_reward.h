#pragma once

#include "arcade_idle/wiring/milestone.h"

namespace Piecemeal::ArcadeIdle::Shop {
class ItemData;
class ItemHolder;
class ItemHolderController;
}  // namespace Piecemeal::ArcadeIdle::Shop

namespace Piecemeal::ArcadeIdle::Wiring {

/// Achieves an item of the collection when the milestone is reached.
class ItemReward : public Milestone {
 public:
  static void Describe(Type<ItemReward>& type);

  Ref<Shop::ItemHolderController> collection;  ///< By default the nearest above it.
  Ref<Shop::ItemData> item;
  Ref<Trigger::ResourceTriggerBase> unlockedBy;  ///< A one-time purchase that unlocks the item sooner.
  Event<> onAchieved;                            ///< Once in a saved game.

 private:
  void Validate() override;
  void Update() override;
  Ref<Shop::ItemHolder> Cell() const;
};

}  // namespace Piecemeal::ArcadeIdle::Wiring
