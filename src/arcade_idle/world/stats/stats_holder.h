#pragma once

#include <vector>

#include "arcade_idle/exchange/saving/entity_saver.h"
#include "arcade_idle/world/stats/stat.h"

namespace Piecemeal::ArcadeIdle::Stats {

/// One stat as saved.
struct StatEntity {
  static void Describe(Type<StatEntity>& type);

  bool operator==(const StatEntity&) const = default;

  float currentValue = 0;
};

/// The stats of a level: it resets them as it wakes and saves them, record i for stat i.
class StatsHolder : public Component, public Generic::ISaveableEntity<std::vector<StatEntity>> {
 public:
  static void Describe(Type<StatsHolder>& type);

  std::vector<Ref<Stat>> stats;

  const std::vector<Ref<Stat>>& Stats() const { return stats; }

  /// Too few records are logged as an error, and the remaining stats keep their values.
  void SetEntity(const std::vector<StatEntity>& entity) override;
  std::vector<StatEntity> GetEntity() override;
  std::vector<StatEntity> GetEntityDefault() override { return GetEntity(); }

 private:
  void OnWake() override;
  void OnEnabled() override;
};

class StatsHolderSaver : public Generic::EntitySaver<std::vector<StatEntity>> {};

}  // namespace Piecemeal::ArcadeIdle::Stats
