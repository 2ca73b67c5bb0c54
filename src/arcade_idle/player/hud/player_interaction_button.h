#pragma once

#include <memory>

#include "engine/scene/component.h"

namespace Piecemeal {
class Button;
class SignalBus;
}  // namespace Piecemeal

namespace Piecemeal::ArcadeIdle::Helpers {

/// Fires `PlayerUIInteractionSignal` when its button is clicked.
class PlayerInteractionButton : public Component {
 public:
  static void Describe(Type<PlayerInteractionButton>& type);

  Ref<Button> button;  ///< By default the first below it.

  void FirePlayerInteraction();

 private:
  void Validate() override;
  void OnEnabled() override;

  std::shared_ptr<SignalBus> _signalBus;
};

}  // namespace Piecemeal::ArcadeIdle::Helpers
