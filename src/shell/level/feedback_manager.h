#pragma once

#include <memory>

#include "arcade_idle/player/player_signals.h"
#include "engine/core/curve.h"
#include "engine/feedback/feedback_set.h"
#include "engine/inject/signal_bus.h"
#include "engine/ui/ui.h"
#include "shell/feedback/haptics_manager.h"

namespace Piecemeal::Zuvel {

/// Gives a haptic tick for whatever is pressed in the interface, and plays a level's feedback effects.
class FeedbackManager : public Component {
 public:
  static void Describe(Type<FeedbackManager>& type);

  Ref<FeedbackSet> resourceHitFb;  ///< Optional; plays where the plant stands.
  Ref<FeedbackSet> winFb;
  Ref<FeedbackSet> loseFb;

  /// Ignores a message without a source.
  void OnMessage(const GameEventMessage& message);
  void OnResourceGain(const ArcadeIdle::Signals::ResourceSignals::ResourceHitSignal& resourceHitSignal);
  void OnLevelComplete() { winFb->Play(); }
  void OnLevelFail() { loseFb->Play(); }

  /// From the first colour and opacity at time 0 to the second at time 1.
  Gradient GetGradient(const Color& color1, float alpha1, const Color& color2, float alpha2) const;

  /// Targets for wired events that are to have no effect.
  void LevelComplete() {}
  void LevelFail() {}
  void Callback() {}
  void LockDestroyCallback() {}

 private:
  void OnEnabled() override;

  std::shared_ptr<SignalBus> _signalBus;
  std::shared_ptr<HapticsManager> _hapticsManager;
};

}  // namespace Piecemeal::Zuvel
