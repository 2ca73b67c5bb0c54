/*
 * Builds a cell per item and treats the cells' records as one list in the order of itemDatas. A
 * cell's OnSave is passed on as the controller's own, so one changed item saves the whole list.
 * The cells must exist before OnEnabled subscribes to them and before SetEntity fills them.
 */
#include "arcade_idle/world/shop/item_holder_controller.h"

#include <algorithm>

namespace Piecemeal::ArcadeIdle::Shop {

void ItemHolderController::Describe(Type<ItemHolderController>& type) {
  using Self = ItemHolderController;
  type.Field("itemDatas", &Self::itemDatas)
      .Required("itemHolderPrefab", &Self::itemHolderPrefab)
      .Required("parent", &Self::parent)
      .Operation("ForceSave", &Self::ForceSave);
}

void ItemHolderController::OnWake() {
  for (const Ref<ItemData>& item : itemDatas) {
    const Ref<ItemHolder> cell = Instantiate(itemHolderPrefab, {parent});
    cell->SetItem(item);
    cell->ApplyItemData();
    _itemHolders.push_back(cell);
  }
}

void ItemHolderController::OnEnabled() {
  for (const Ref<ItemHolder>& cell : _itemHolders) cell->OnSave.Add(WhileEnabled(), [this] { ForceSave(); });
}

void ItemHolderController::SetEntity(const std::vector<ItemEntity>& entity) {
  // The shorter list sets the limit: three records for five cells set the first three, and the
  // last two items keep their flags.
  for (size_t i = 0; i < std::min(entity.size(), _itemHolders.size()); ++i)
    _itemHolders[i]->SetEntity(entity[i]);
}

std::vector<ItemEntity> ItemHolderController::GetEntity() {
  std::vector<ItemEntity> entity;
  for (const Ref<ItemHolder>& cell : _itemHolders) entity.push_back(cell->GetEntity());
  return entity;
}

std::vector<ItemEntity> ItemHolderController::GetEntityDefault() {
  std::vector<ItemEntity> entity;
  for (const Ref<ItemHolder>& cell : _itemHolders) entity.push_back(cell->GetEntityDefault());
  // The live flags sit in the item assets, so they are overwritten to match the returned records.
  SetEntity(entity);
  return entity;
}

}  // namespace Piecemeal::ArcadeIdle::Shop
