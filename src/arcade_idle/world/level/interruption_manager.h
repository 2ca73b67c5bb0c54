#pragma once

#include "engine/core/fields/type.h"
#include "engine/reactive/observable_value.h"
#include "engine/scene/component.h"

namespace Piecemeal::ArcadeIdle::Global {

/// Holds one flag for scene wiring: whether the player may be interrupted now.
class InterruptionManager : public Component {
 public:
  static void Describe(Type<InterruptionManager>& type) {
    type.Operation("SetInterruption", &InterruptionManager::SetInterruption);
  }

  void SetInterruption(bool status) { _canInterrupt.SetValue(status); }
  bool CanInterrupt() const { return _canInterrupt.Value(); }
  /// The present value, then each change.
  Observable<bool> OnInterruptionChange() const { return _canInterrupt; }

 private:
  ObservableValue<bool> _canInterrupt{true};
};

}  // namespace Piecemeal::ArcadeIdle::Global
