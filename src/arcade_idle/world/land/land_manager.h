#pragma once

#include <vector>

#include "arcade_idle/exchange/stations/resource_trigger_base.h"
#include "arcade_idle/world/land/land_block.h"

namespace Piecemeal::ArcadeIdle::Land {

/// The blocks and the resource stations under one parent, as lists of records in hierarchy order.
/// A list that is too long or too short is applied as far as it goes.
class LandManager : public Component {
 public:
  static void Describe(Type<LandManager>& type);

  Ref<Transform> landObjectsParent;

  const std::vector<Ref<LandBlock>>& Lands() const { return _lands; }
  /// The block last unlocked through `UnlockLand`.
  Ref<LandBlock> LastLandBlock() const { return _lastLandBlock; }
  /// Ignores a block that it does not hold.
  void UnlockLand(Ref<LandBlock> block);

  void SetEntity(const std::vector<LandEntity>& entity);
  std::vector<LandEntity> GetEntity() const;
  /// Also hides the sinks of the blocks that start unlocked.
  std::vector<LandEntity> GetEntityDefault();

  void SetEntity(const std::vector<Trigger::TriggerEntity>& entity) { _triggers.SetEntity(entity); }
  std::vector<Trigger::TriggerEntity> GetTriggerEntity() const { return _triggers.GetEntity(); }
  /// Also gives every station its full requirement.
  std::vector<Trigger::TriggerEntity> GetTriggerEntityDefault();

 private:
  void OnWake() override;

  Ref<LandBlock> _lastLandBlock;
  std::vector<Ref<LandBlock>> _lands;
  Trigger::StationList _triggers;
};

}  // namespace Piecemeal::ArcadeIdle::Land
