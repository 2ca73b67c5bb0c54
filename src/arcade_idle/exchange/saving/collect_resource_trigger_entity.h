#pragma once

#include <vector>

#include "arcade_idle/exchange/saving/entity_saver.h"
#include "arcade_idle/exchange/stations/collect_resource_trigger.h"

namespace Piecemeal::ArcadeIdle::Generic {

/// The saveable face of every pick-up placed on and below its object, inactive ones included, so that one
/// that was collected stays so in later runs. Entry i of the record belongs to the i-th in hierarchy order;
/// surplus entries are ignored. Pick-ups thrown during play are kept by whatever threw them.
class CollectResourceTriggerEntity : public Component,
                                     public ISaveableEntity<std::vector<Trigger::PickUpEntity>> {
 public:
  void SetEntity(const std::vector<Trigger::PickUpEntity>& entity) override;
  std::vector<Trigger::PickUpEntity> GetEntity() override { return _entities; }
  std::vector<Trigger::PickUpEntity> GetEntityDefault() override {
    return std::vector<Trigger::PickUpEntity>(_pickUps.size());
  }

 private:
  void OnWake() override;
  void OnEnabled() override;

  std::vector<Ref<Trigger::CollectResourceTrigger>> _pickUps;
  /// Kept apart from the pick-ups, which are gone once collected and when the scene closes alike.
  std::vector<Trigger::PickUpEntity> _entities;
};

class CollectResourceTriggerEntitySaver : public EntitySaver<std::vector<Trigger::PickUpEntity>> {};

}  // namespace Piecemeal::ArcadeIdle::Generic
