/*
 * Gathers the land blocks and stations under one parent on waking, and converts their state to and
 * from lists of records. Records carry no name, so they match blocks by position alone: reordering
 * blocks in the hierarchy gives them each other's saved state.
 */
#include "arcade_idle/world/land/land_manager.h"

#include <algorithm>

#include "engine/scene/scene_object.h"

namespace Piecemeal::ArcadeIdle::Land {

void LandManager::Describe(Type<LandManager>& type) {
  type.Required("landObjectsParent", &LandManager::landObjectsParent)
      .Operation("UnlockLand", &LandManager::UnlockLand);
}

void LandManager::OnWake() {
  // Locked blocks deactivate their objects, so a search without inactive ones could miss them.
  _lands = landObjectsParent->object().GetComponentsInChildren<LandBlock>(Inactive::Include);
  _triggers.Collect(landObjectsParent->object());
}

void LandManager::UnlockLand(Ref<LandBlock> block) {
  if (!block || std::ranges::find(_lands, block) == _lands.end()) return;
  _lastLandBlock = block;
  block->Unlock(true, [] {});
}

void LandManager::SetEntity(const std::vector<LandEntity>& entity) {
  // Three records for five blocks leave the last two as they are.
  for (size_t i = 0; i < std::min(entity.size(), _lands.size()); ++i) _lands[i]->SetEntity(entity[i]);
}

std::vector<LandEntity> LandManager::GetEntity() const {
  std::vector<LandEntity> entity;
  for (const Ref<LandBlock>& land : _lands) entity.push_back(land->GetEntity());
  return entity;
}

std::vector<LandEntity> LandManager::GetEntityDefault() {
  // Not a no-op: applying a block's own unlocked record runs `Unlock`, which hides its sink.
  SetEntity(GetEntity());
  return GetEntity();
}

std::vector<Trigger::TriggerEntity> LandManager::GetTriggerEntityDefault() {
  for (const auto& station : _triggers.stations) station->Init();
  return _triggers.GetEntityDefault();
}

}  // namespace Piecemeal::ArcadeIdle::Land
