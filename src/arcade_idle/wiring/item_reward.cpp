/*
 * Polls the milestone each frame and moves the item from locked to unlocked to achieved through
 * the collection's cell that holds it, so the collection must list the item.
 */
#include "arcade_idle/wiring/item_reward.h"

#include <algorithm>

#include "arcade_idle/exchange/stations/resource_trigger_base.h"
#include "arcade_idle/world/shop/item_holder_controller.h"
#include "engine/core/errors.h"

namespace Piecemeal::ArcadeIdle::Wiring {

void ItemReward::Describe(Type<ItemReward>& type) {
  type.Base<Milestone>()
      .Required("collection", &ItemReward::collection)
      .Required("item", &ItemReward::item)
      .Field("unlockedBy", &ItemReward::unlockedBy)
      .Field("onAchieved", &ItemReward::onAchieved);
}

void ItemReward::Validate() {
  if (!collection) collection = object().GetComponentInParents<Shop::ItemHolderController>();
  // An item left out of the collection is refused here, before `Update` goes looking for its cell.
  if (collection && std::ranges::count(collection->itemDatas, item) == 0) {
    throw ContentError("\"item\" is not in the collection");
  }
}

void ItemReward::Update() {
  if (item->Achieved()) return;
  const bool earned = IsReached();
  // A milestone reached while the item is still locked unlocks and achieves it in the same frame.
  // The purchase alone only unlocks it, and the milestone is then awaited.
  if (item->Locked() && (earned || (unlockedBy && unlockedBy->IsPaid()))) Cell()->Unlock();
  if (!earned) return;
  Cell()->Achieve();
  onAchieved.Fire();
}

Ref<Shop::ItemHolder> ItemReward::Cell() const {
  for (const Ref<Shop::ItemHolder>& cell : collection->ItemHolders()) {
    if (cell->Item() == item) return cell;
  }
  return {};
}

}  // namespace Piecemeal::ArcadeIdle::Wiring
