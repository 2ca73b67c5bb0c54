#pragma once

#include "engine/core/event.h"
#include "engine/core/object.h"

namespace Piecemeal {
class Sprite;
}

namespace Piecemeal::ArcadeIdle::Stats {

/// One number of the player that is bought level by level. Its asset's name is what the shop calls it.
class Stat : public Asset {
 public:
  static void Describe(Type<Stat>& type);

  Ref<Sprite> statPreview;
  float defaultValue = 0;  ///< The value at level 1.
  float currentValue = 0;
  float increaseByEachLevel = 1;
  int maxLevel = 10;
  Event<Ref<Stat>> OnUpdate;  ///< Raised after every change of the value.

  Ref<Sprite> StatPreview() const { return statPreview; }
  float DefaultValue() const { return defaultValue; }
  float CurrentValue() const { return currentValue; }

  void SetToDefault() { SetValue(defaultValue); }
  void SetValue(float value);
  void IncreaseByOne() { SetValue(currentValue + 1); }

  int GetLevel() const;
  bool CanUpgrade() const { return GetLevel() < maxLevel; }
  /// The value nearest to `value` among those from level 1 to `maxLevel`.
  float WithinLevels(float value) const;
  /// Adds exactly one level.
  void Upgrade();

 private:
  void Validate() override;
  /// How many steps the value lies above the default; a whole number when only rounding says otherwise.
  double Steps() const;
};

}  // namespace Piecemeal::ArcadeIdle::Stats
