/*
 * Raises `OnSave` on every goods drop or use at the stations gathered on wake, while this
 * component is enabled.
 */
#include "arcade_idle/exchange/saving/resource_trigger_entity.h"

namespace Piecemeal::ArcadeIdle::Generic {

void ResourceTriggerEntity::OnEnabled() {
  const auto save = [this] { OnSave.Fire(); };
  for (const Ref<Trigger::ResourceTriggerBase>& station : _triggers.stations) {
    if (!station) continue;
    station->OnResourceDrop.Add(WhileEnabled(), save);
    station->OnResourcesUsed.Add(WhileEnabled(), save);
  }
}

}  // namespace Piecemeal::ArcadeIdle::Generic
