/*
 * Draws one item's state into its image and turns changes of that state into save events. The
 * flags live in the item and not in the cell, so SetItem must come before any drawing, change or
 * record.
 */
#include "arcade_idle/world/shop/item_holder.h"

#include "engine/core/fields/type.h"
#include "engine/ui/image.h"

namespace Piecemeal::ArcadeIdle::Shop {

void ItemHolder::Describe(Type<ItemHolder>& type) {
  type.Required("previewImage", &ItemHolder::previewImage)
      .Operation("Unlock", &ItemHolder::Unlock)
      .Operation("Achieve", &ItemHolder::Achieve);
}

void ItemHolder::ApplyItemData() {
  constexpr float kUnachievedOpacity = 0.75f;
  // Zero blackens the picture, while its alpha depends on the achieved flag alone.
  const float shade = _itemData->locked ? 0 : 1;
  previewImage->sprite = _itemData->preview;
  previewImage->color = {shade, shade, shade, _itemData->achieved ? 1 : kUnachievedOpacity};
}

void ItemHolder::Unlock() {
  _itemData->Unlock();
  OnSave.Fire();
  ApplyItemData();
}

void ItemHolder::Achieve() {
  _itemData->Achieve();
  OnSave.Fire();
  ApplyItemData();
}

// Fires no OnSave, so taking over a record does not itself ask for another save.
void ItemHolder::SetEntity(const ItemEntity& entity) {
  _itemData->locked = entity.locked;
  _itemData->achieved = entity.achieved;
  ApplyItemData();
}

ItemEntity ItemHolder::GetEntity() { return {_itemData->id, _itemData->locked, _itemData->achieved}; }

ItemEntity ItemHolder::GetEntityDefault() {
  return {_itemData->id, _itemData->lockedFromStart, _itemData->achievedFromStart};
}

}  // namespace Piecemeal::ArcadeIdle::Shop
