#pragma once

#include <string>

#include "engine/core/object.h"

namespace Piecemeal {
class Sprite;
}

namespace Piecemeal::ArcadeIdle::Shop {

/// One item of the collection. Its two live flags last for the run and only move forward in play.
class ItemData : public Asset {
 public:
  static void Describe(Type<ItemData>& type);

  std::string id;  ///< Always the asset's name.
  Ref<Sprite> preview;
  bool lockedFromStart = false;
  bool achievedFromStart = false;
  bool locked = false;
  bool achieved = false;

  const std::string& ID() const { return id; }
  bool Locked() const { return locked; }
  bool Achieved() const { return achieved; }
  void Unlock() { locked = false; }
  void Achieve() { achieved = true; }

 private:
  void Validate() override { id = Name(); }
};

/// One item as saved.
struct ItemEntity {
  static void Describe(Type<ItemEntity>& type);

  bool operator==(const ItemEntity&) const = default;

  std::string id;
  bool locked = false;
  bool achieved = false;
};

}  // namespace Piecemeal::ArcadeIdle::Shop
