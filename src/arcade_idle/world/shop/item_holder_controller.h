#pragma once

#include <vector>

#include "arcade_idle/exchange/saving/entity_saver.h"
#include "arcade_idle/world/shop/item_holder.h"

namespace Piecemeal::ArcadeIdle::Shop {

/// The item collection: it makes a cell for each item as it wakes, and saves them, record i for item i.
/// It belongs on an object that is active from the start; its cells may lie in a hidden view.
class ItemHolderController : public Component, public Generic::ISaveableEntity<std::vector<ItemEntity>> {
 public:
  static void Describe(Type<ItemHolderController>& type);

  std::vector<Ref<ItemData>> itemDatas;
  Ref<ItemHolder> itemHolderPrefab;
  Ref<Transform> parent;

  const std::vector<Ref<ItemHolder>>& ItemHolders() const { return _itemHolders; }
  void ForceSave() { OnSave.Fire(); }

  void SetEntity(const std::vector<ItemEntity>& entity) override;
  std::vector<ItemEntity> GetEntity() override;
  /// Also puts the items into that state.
  std::vector<ItemEntity> GetEntityDefault() override;

 private:
  void OnWake() override;
  void OnEnabled() override;

  std::vector<Ref<ItemHolder>> _itemHolders;
};

class ItemsEntitySaver : public Generic::EntitySaver<std::vector<ItemEntity>> {};

}  // namespace Piecemeal::ArcadeIdle::Shop
