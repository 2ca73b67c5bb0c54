#include "arcade_idle/world/unlocks/triggered_upgradeable.h"

#include <algorithm>

#include "arcade_idle/exchange/stations/resource_trigger_sink.h"
#include "arcade_idle/world/economy/cost_data.h"
#include "engine/graphics/effects/particle_system.h"

namespace Piecemeal::ArcadeIdle::Trigger {

void UpgradeEntity::Describe(Type<UpgradeEntity>& type) {
  type.Field("currentLevel", &UpgradeEntity::currentLevel);
}

void TriggeredUpgradeable::Describe(Type<TriggeredUpgradeable>& type) {
  using Self = TriggeredUpgradeable;
  type.Required("trigger", &Self::trigger)
      .Required("costData", &Self::costData)
      .Field("upgradeEffect", &Self::upgradeEffect)
      .Field("maxLevel", &Self::maxLevel)
      .Field("_currentLevel", &Self::_currentLevel)
      .Field("OnUpgrade", &Self::OnUpgrade)
      .Field("OnRestore", &Self::OnRestore)
      .Operation("StatusUpdate", &Self::StatusUpdate)
      .Operation("Upgrade", &Self::Upgrade);
}

void TriggeredUpgradeable::OnEnabled() {
  trigger->onTriggerSatisfied.Add(WhileEnabled(), [this] { Upgrade(); });
  trigger->OnResourceDrop.Add(WhileEnabled(), [this] { _sinkIsInUse = true; });
  // A record that covers the whole price would leave a sink that takes nothing and sells nothing.
  trigger->OnPreviouslySatisfied.Add(WhileEnabled(), [this] { StatusUpdate(); });
}

void TriggeredUpgradeable::Start() {
  StatusUpdate();
  StartRoutine(SettleWhenRecordsAreIn());
}

Routine TriggeredUpgradeable::SettleWhenRecordsAreIn() {
  // Every saver loads at its start, and all that start with this scene have done so by the frame's end.
  co_await EndOfFrame();
  _recordsAreIn = true;
  StatusUpdate();
}

void TriggeredUpgradeable::StatusUpdate() {
  const float paid = PaidSoFar();
  // The game can end between the unit that completed a price and the purchase that it made.
  if (!_recordsAreIn || !CoversNextLevel(paid)) return OfferNextLevel(paid);
  Upgrade();
  trigger->OnResourcesUsed.Fire();
}

float TriggeredUpgradeable::PaidSoFar() const {
  // While the records load, in whichever order, the sink may bear the price of another level.
  return _sinkIsInUse ? trigger->AvailableAmount() : trigger->GetTriggerEntity().submittedAmount;
}

bool TriggeredUpgradeable::CoversNextLevel(float paid) const {
  const int next = _currentLevel + 1;
  return paid > 0 && next <= maxLevel && costData->HasCostOfLevel(next) &&
         ResourceTriggerBase::Satisfies(costData->GetCostOfLevel(next) - paid);
}

void TriggeredUpgradeable::OfferNextLevel(float paid) {
  if (_currentLevel >= maxLevel) return trigger->Hide();
  if (!costData->HasCostOfLevel(_currentLevel + 1)) return;
  const float cost = costData->GetCostOfLevel(_currentLevel + 1);
  trigger->SetRequiredAmount(cost);
  trigger->SetCurrentRequiredAmount(std::max(1.f, cost - paid));
}

void TriggeredUpgradeable::Upgrade() {
  if (_currentLevel >= maxLevel) return;
  ++_currentLevel;
  _sinkIsInUse = true;
  OnSave.Fire();
  OnUpgrade.Fire(_currentLevel);
  if (upgradeEffect) upgradeEffect->Play();
  OfferNextLevel(0);
}

void TriggeredUpgradeable::SetEntity(const UpgradeEntity& entity) {
  // Only a damaged record lies below the first level, where nothing has a price.
  _currentLevel = std::max(entity.currentLevel, std::min(_currentLevel, 1));
  StatusUpdate();
  OnRestore.Fire(_currentLevel);
}

}  // namespace Piecemeal::ArcadeIdle::Trigger
