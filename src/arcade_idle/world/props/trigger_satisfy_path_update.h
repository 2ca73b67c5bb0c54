#pragma once

#include <memory>

#include "engine/scene/component.h"

namespace Piecemeal {
class SignalBus;
}

namespace Piecemeal::ArcadeIdle::Trigger {
class TriggerBase;
}

namespace Piecemeal::Pombrey::Global {

/// Fires `PathUpdateSignal` once its station has been satisfied and then left in peace for `delay` seconds.
class TriggerSatisfyPathUpdate : public Component {
 public:
  static void Describe(Type<TriggerSatisfyPathUpdate>& type);

  Ref<ArcadeIdle::Trigger::TriggerBase> trigger;
  float delay = 0.5f;

 private:
  void OnEnabled() override;
  void RestartDelay();

  std::shared_ptr<SignalBus> _signalBus;
  Subscription _delayDisposable;
};

}  // namespace Piecemeal::Pombrey::Global
