/*
 * Passes each click of a UI button on to the signal bus, so whoever reacts needs no link to the
 * button.
 */
#include "arcade_idle/player/hud/player_interaction_button.h"

#include "arcade_idle/player/player_signals.h"
#include "engine/inject/signal_bus.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/controls/button.h"

namespace Piecemeal::ArcadeIdle::Helpers {

void PlayerInteractionButton::Describe(Type<PlayerInteractionButton>& type) {
  type.Required("button", &PlayerInteractionButton::button).Inject(&PlayerInteractionButton::_signalBus);
}

void PlayerInteractionButton::Validate() {
  // Fills only an empty field, so a button that was picked by hand stays.
  if (!button) button = object().GetComponentInChildren<Button>();
}

void PlayerInteractionButton::OnEnabled() {
  // Added on every enabling, hence bound to the enabled span.
  button->onClick.Add(WhileEnabled(), [this] { FirePlayerInteraction(); });
}

void PlayerInteractionButton::FirePlayerInteraction() {
  _signalBus->Fire<Signals::PlayerSignals::PlayerUIInteractionSignal>();
}

}  // namespace Piecemeal::ArcadeIdle::Helpers
