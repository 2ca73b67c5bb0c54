/*
 * Runs a tile through harvest, clearing and conversion. Finished plants are counted until the
 * round is complete; after a delay the tile clears and shows its station, or regrows when the
 * conversion condition is not met. Paying the station converts the tile. The look can run ahead of
 * tileState, so the saved record is worked out from the state and the round count together. A
 * player standing on the tile postpones the clearing or regrowth until leaving.
 */
#include "arcade_idle/world/tiles/tile_convertible_base.h"

#include <limits>
#include <utility>

#include "arcade_idle/exchange/stations/resource_trigger_base.h"
#include "arcade_idle/world/plants/resource_growable.h"
#include "engine/scene/timers.h"

namespace Piecemeal::ArcadeIdle::Tile {

void TileData::Describe(Type<TileData>& type) {
  type.Field("tileState", &TileData::tileState).Field("resetTimes", &TileData::resetTimes);
}

void TileConvertibleBase::Describe(Type<TileConvertibleBase>& type) {
  using Self = TileConvertibleBase;
  type.Required("resourceTrigger", &Self::resourceTrigger)
      .Required("resourcesCluster", &Self::resourcesCluster)
      .Field("onResourceComplete", &Self::onResourceComplete)
      .Field("onConvert", &Self::onConvert)
      .Field("tileState", &Self::tileState)
      .Field("respawnResourceAfter", &Self::respawnResourceAfter)
      .Field("respawnTimes", &Self::respawnTimes)
      .Operation("ResetTileResources", &Self::ResetTileResources)
      .Operation("ActivatePendingVisual", &Self::ActivatePendingVisual)
      .Operation("ActivateResourceVisual", &Self::ActivateResourceVisual)
      .Operation("ActivateGreen", &Self::ActivateGreen);
}

void TileConvertibleBase::Validate() {
  // The search starts at the parent, so it also finds a station or plants that are siblings of the
  // tile; a tile without a parent searches from itself. Only empty references are filled, and
  // inactive objects count because the station starts inactive.
  const SceneObject& plot = transform().Parent() ? transform().Parent()->object() : object();
  if (!resourceTrigger)
    resourceTrigger = plot.GetComponentInChildren<Trigger::ResourceTriggerBase>(Inactive::Include);
  if (!resourcesCluster) resourcesCluster = plot.GetComponentInChildren<ResourceCluster>(Inactive::Include);
}

void TileConvertibleBase::ForceValidate() {
  // Validate leaves filled references alone, so both are emptied first.
  resourceTrigger = {};
  resourcesCluster = {};
  Validate();
}

void TileConvertibleBase::OnWake() {
  _resources = resourcesCluster->object().GetComponentsInChildren<Resource::ResourceGrowable>();
  resourceTrigger->StayPaid();
}

void TileConvertibleBase::OnEnabled() {
  resourceTrigger->onTriggerSatisfied.Add(WhileEnabled(), [this] { TriggerSatisfied(); });
  for (const auto& plant : _resources)
    plant->OnResourceComplete.Add(WhileEnabled(), [this] { ResourceComplete(); });
  // An earlier payment restores only the state and the look: it bypasses TriggerSatisfied, so
  // neither OnSave nor onConvert fires.
  resourceTrigger->WhenPreviouslySatisfied(WhileEnabled(), [this] { ActivateGreen(); });
}

void TileConvertibleBase::ResourceComplete() {
  // With three plants, the first two harvests stop here and the third completes the round.
  if (++_completedResource < std::ssize(_resources)) return;
  onResourceComplete.Fire();
  _completedResource = 0;
  // Stops at the largest int, since going past it would overflow.
  if (_resetTimes < std::numeric_limits<int>::max()) ++_resetTimes;
  if (IsConversionConditionMet()) {
    // With respawnTimes at 2, the first round leaves the state Unconverted and the second makes it
    // Pending.
    tileState = _resetTimes >= respawnTimes ? TileState::Pending : TileState::Unconverted;
  }
  OnSave.Fire();
  Timers::After(this, respawnResourceAfter, [this] { ResetTileResources(); });
}

void TileConvertibleBase::ResetTileResources() {
  if (tileState == TileState::Converted) return;
  if (_playerOnTile) {
    _tryResetAfterPlayerExit = true;
  } else if (IsConversionConditionMet()) {
    ActivatePendingVisual();
  } else {
    ActivateResourceVisual(true);
  }
}

void TileConvertibleBase::OnCharacterExit() {
  // The base call clears _playerOnTile first; otherwise the reset would find the player still
  // there and postpone itself again.
  TileBase::OnCharacterExit();
  if (std::exchange(_tryResetAfterPlayerExit, false)) ResetTileResources();
}

void TileConvertibleBase::ActivatePendingVisual() {
  resourcesCluster->object().SetActive(false);
  resourceTrigger->object().SetActive(true);
}

void TileConvertibleBase::ActivateResourceVisual(bool withAnimation) {
  SetupUnconvertedMaterial();
  resourcesCluster->object().SetActive(true);
  for (const auto& plant : _resources) plant->SetGrowth(1, withAnimation);
}

void TileConvertibleBase::TriggerSatisfied() {
  // The state is Converted before OnSave fires, so a listener that reads GetEntity gets the new
  // state.
  ActivateGreen();
  OnSave.Fire();
  onConvert.Fire(this);
}

void TileConvertibleBase::ActivateGreen() {
  tileState = TileState::Converted;
  resourceTrigger->object().SetActive(false);
  resourcesCluster->object().SetActive(false);
}

void TileConvertibleBase::SetTileData(const TileData& data) {
  tileState = data.tileState;
  _resetTimes = data.resetTimes;
  switch (tileState) {
    case TileState::Unconverted: return ActivateResourceVisual(false);
    case TileState::Pending: return ActivatePendingVisual();
    case TileState::Converted: return ActivateGreen();
  }
}

void TileConvertibleBase::SetEntity(const TileData& entity) {
  // The two records are written apart, and the payment has the last word: a tile saved as converted
  // whose station was not yet saved as paid is offered for the rest of its price.
  TileState state = entity.tileState == TileState::Unconverted ? TileState::Unconverted : TileState::Pending;
  if (resourceTrigger->WasPreviouslySatisfied()) state = TileState::Converted;
  SetTileData({state, entity.resetTimes});
}

// With respawnTimes at 2, one round leaves Unconverted in memory but gives a record of Pending
// with a count of 1, which loads as a cleared tile.
TileData TileConvertibleBase::GetEntity() {
  // A tile clears after its first full harvest, before its state says so, and must come back cleared.
  const bool cleared = tileState == TileState::Unconverted && _resetTimes > 0 && IsConversionConditionMet();
  return {cleared ? TileState::Pending : tileState, _resetTimes};
}

}  // namespace Piecemeal::ArcadeIdle::Tile
