#pragma once

#include <vector>

#include "arcade_idle/exchange/saving/entity_saver.h"
#include "arcade_idle/exchange/stations/resource_trigger_base.h"

namespace Piecemeal::ArcadeIdle::Generic {

/// The saveable face of every resource station on and below its object, inactive ones included.
/// Entry i of the record belongs to the i-th station in hierarchy order; surplus entries are ignored.
class ResourceTriggerEntity : public Component, public ISaveableEntity<std::vector<Trigger::TriggerEntity>> {
 public:
  void SetEntity(const std::vector<Trigger::TriggerEntity>& entity) override { _triggers.SetEntity(entity); }
  std::vector<Trigger::TriggerEntity> GetEntity() override { return _triggers.GetEntity(); }
  std::vector<Trigger::TriggerEntity> GetEntityDefault() override { return _triggers.GetEntityDefault(); }

 private:
  void OnWake() override { _triggers.Collect(object()); }
  void OnEnabled() override;

  Trigger::StationList _triggers;
};

class ResourceTriggerEntitySaver : public EntitySaver<std::vector<Trigger::TriggerEntity>> {};

}  // namespace Piecemeal::ArcadeIdle::Generic
