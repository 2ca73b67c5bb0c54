#pragma once

#include "arcade_idle/exchange/saving/saveable_entity.h"
#include "arcade_idle/world/shop/item_data.h"
#include "engine/scene/component.h"

namespace Piecemeal {
class Image;
}

namespace Piecemeal::ArcadeIdle::Shop {

/// One cell of the collection: its item's picture, black while locked and faded until achieved.
class ItemHolder : public Component, public Generic::ISaveableEntity<ItemEntity> {
 public:
  static void Describe(Type<ItemHolder>& type);

  Ref<Image> previewImage;

  Ref<ItemData> Item() const { return _itemData; }
  void SetItem(Ref<ItemData> item) { _itemData = item; }

  virtual void ApplyItemData();
  virtual void Unlock();
  virtual void Achieve();

  /// The record's id is not compared.
  void SetEntity(const ItemEntity& entity) override;
  ItemEntity GetEntity() override;
  ItemEntity GetEntityDefault() override;

 private:
  Ref<ItemData> _itemData;
};

}  // namespace Piecemeal::ArcadeIdle::Shop
