/*
 * Records which placed pick-ups were collected and removes those again when a record is loaded.
 * `OnWake` fixes the size and order of both lists, and the other methods rely on their indices
 * matching.
 */
#include "arcade_idle/exchange/saving/collect_resource_trigger_entity.h"

#include <algorithm>

namespace Piecemeal::ArcadeIdle::Generic {

void CollectResourceTriggerEntity::SetEntity(const std::vector<Trigger::PickUpEntity>& entity) {
  for (size_t i = 0; i < std::min(entity.size(), _pickUps.size()); ++i) {
    // Marks are only ever added: an uncollected entry does not bring a pick-up back.
    if (!entity[i].collected || _entities[i].collected) continue;
    _entities[i].collected = true;
    if (_pickUps[i]) _pickUps[i]->Remove();
  }
}

void CollectResourceTriggerEntity::OnWake() {
  _pickUps = object().GetComponentsInChildren<Trigger::CollectResourceTrigger>(Inactive::Include);
  _entities.assign(_pickUps.size(), {});
}

void CollectResourceTriggerEntity::OnEnabled() {
  for (size_t i = 0; i < _pickUps.size(); ++i) {
    if (!_pickUps[i]) continue;
    _pickUps[i]->OnCollect.Add(WhileEnabled(), [this, i] {
      // Marked before the event fires, since a saver may read the record during that very call.
      _entities[i].collected = true;
      OnSave.Fire();
    });
  }
}

}  // namespace Piecemeal::ArcadeIdle::Generic
