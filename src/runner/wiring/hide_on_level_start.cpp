/*
 * Subscribes to the level start signal each time it is enabled, bound to `WhileEnabled()`, and on
 * the signal switches off the whole object, not just this component.
 */
#include "runner/wiring/hide_on_level_start.h"

#include "engine/inject/signal_bus.h"
#include "engine/scene/scene_object.h"
#include "shell/flow/game_signals.h"

namespace Piecemeal::Zuvel::Runner {

void HideOnLevelStart::Describe(Type<HideOnLevelStart>& type) { type.Inject(&HideOnLevelStart::_signalBus); }

void HideOnLevelStart::OnEnabled() {
  _signalBus->Subscribe<GameSignals::LevelStartSignal>(WhileEnabled(), [this] { object().SetActive(false); });
}

}  // namespace Piecemeal::Zuvel::Runner
