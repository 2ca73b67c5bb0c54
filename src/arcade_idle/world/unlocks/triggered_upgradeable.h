#pragma once

#include "arcade_idle/exchange/saving/entity_saver.h"

namespace Piecemeal {
class ParticleSystem;
}

namespace Piecemeal::Marvesk::Economy {
class CostData;
}

namespace Piecemeal::ArcadeIdle::Trigger {

class ResourceTriggerSink;

/// An upgradeable object as saved.
struct UpgradeEntity {
  static void Describe(Type<UpgradeEntity>& type);

  bool operator==(const UpgradeEntity&) const = default;

  int currentLevel = 1;
};

/// An object whose levels are sold one at a time at a sink, each at the table's price of the level bought.
class TriggeredUpgradeable : public Component, public Generic::ISaveableEntity<UpgradeEntity> {
 public:
  static void Describe(Type<TriggeredUpgradeable>& type);

  Ref<ResourceTriggerSink> trigger;  ///< It must not hide itself when satisfied.
  Ref<Marvesk::Economy::CostData> costData;
  Ref<ParticleSystem> upgradeEffect;
  int maxLevel = 10;
  Event<int> OnUpgrade;  ///< Told the new level after each purchase.
  Event<int> OnRestore;  ///< Told the level that a record held.

  int CurrentLevel() const { return _currentLevel; }
  /// Prices the sink for the next level, less what has been paid towards it; at the top level, hides it.
  /// Once the records are in, a payment that covers the price buys the level.
  void StatusUpdate();
  void Upgrade();

  void SetEntity(const UpgradeEntity& entity) override;
  UpgradeEntity GetEntity() override { return {_currentLevel}; }
  UpgradeEntity GetEntityDefault() override { return GetEntity(); }

 private:
  void OnEnabled() override;
  void Start() override;
  Routine SettleWhenRecordsAreIn();
  float PaidSoFar() const;
  bool CoversNextLevel(float paid) const;
  void OfferNextLevel(float paid);

  int _currentLevel = 1;
  bool _sinkIsInUse = false;
  bool _recordsAreIn = false;  ///< Both its own record and the sink's have had their chance to load.
};

class UpgradeableTriggerEntitySaver : public Generic::EntitySaver<UpgradeEntity> {};

}  // namespace Piecemeal::ArcadeIdle::Trigger
