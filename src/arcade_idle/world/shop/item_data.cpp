/*
 * Registers the fields of a collection item and of its saved record with the engine's type
 * description. The item keeps its starting flags beside the live ones; the record carries only the
 * id and the live pair.
 */
#include "arcade_idle/world/shop/item_data.h"

#include "engine/core/fields/type.h"
#include "engine/graphics/sprite.h"

namespace Piecemeal::ArcadeIdle::Shop {

void ItemData::Describe(Type<ItemData>& type) {
  type.MenuEntry("Zuvel/Items/Item Data")
      .Field("id", &ItemData::id)
      .Field("preview", &ItemData::preview)
      .Field("lockedFromStart", &ItemData::lockedFromStart)
      .Field("achievedFromStart", &ItemData::achievedFromStart)
      .Field("locked", &ItemData::locked)
      .Field("achieved", &ItemData::achieved);
}

void ItemEntity::Describe(Type<ItemEntity>& type) {
  type.Field("id", &ItemEntity::id)
      .Field("locked", &ItemEntity::locked)
      .Field("achieved", &ItemEntity::achieved);
}

}  // namespace Piecemeal::ArcadeIdle::Shop
