/*
 * Saves and restores a list of stats by position, so the order of the list is part of the save
 * format. An update of a listed stat fires OnSave while the holder is enabled.
 */
#include "arcade_idle/world/stats/stats_holder.h"

#include "engine/core/log.h"

namespace Piecemeal::ArcadeIdle::Stats {

void StatEntity::Describe(Type<StatEntity>& type) { type.Field("currentValue", &StatEntity::currentValue); }

void StatsHolder::Describe(Type<StatsHolder>& type) { type.Field("stats", &StatsHolder::stats); }

void StatsHolder::OnWake() {
  // The live value sits in the stat asset itself, so whatever it held before is cleared here; a
  // record must be applied after this to survive.
  for (const Ref<Stat>& stat : stats) stat->SetToDefault();
}

void StatsHolder::OnEnabled() {
  for (const Ref<Stat>& stat : stats) stat->OnUpdate.Add(WhileEnabled(), [this] { OnSave.Fire(); });
}

void StatsHolder::SetEntity(const std::vector<StatEntity>& entity) {
  // Records beyond the last stat are ignored.
  for (size_t i = 0; i < stats.size(); ++i) {
    if (i >= entity.size()) {
      Log::Error(
          "Amount of stats is more than the saved amount of stats. Did you add a stat after saving the game "
          "progress?");
      return;
    }
    // A damaged speed would fling the player off the map at every start.
    stats[i]->SetValue(stats[i]->WithinLevels(entity[i].currentValue));
  }
}

std::vector<StatEntity> StatsHolder::GetEntity() {
  std::vector<StatEntity> entity;
  for (const Ref<Stat>& stat : stats) entity.push_back({stat->currentValue});
  return entity;
}

}  // namespace Piecemeal::ArcadeIdle::Stats
