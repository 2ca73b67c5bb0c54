#pragma once

#include <memory>

#include "engine/scene/component.h"

namespace Piecemeal {
class SignalBus;
}

namespace Piecemeal::Zuvel {

class GameSettings;
class StorageManager;

/// Sets the frame rate and the time scale at start-up, and holds what the levels of one run share.
class GameManager : public Component {
 public:
  static void Describe(Type<GameManager>& type);

  void Construct(std::shared_ptr<SignalBus> signalBus, std::shared_ptr<StorageManager> storageManager,
                 Ref<GameSettings> gameSettings);

  Ref<GameSettings> GetGameSettings() const { return _gameSettings; }

  /// Set by the first level manager of the run, when it has initialised the analytics adapter.
  bool AnalyticsInitialized() const { return _analyticsInitialized; }
  void SetAnalyticsInitialized(bool initialized) { _analyticsInitialized = initialized; }

 private:
  void OnWake() override;

  std::shared_ptr<SignalBus> _signalBus;
  std::shared_ptr<StorageManager> _storageManager;
  Ref<GameSettings> _gameSettings;
  bool _analyticsInitialized = false;
};

}  // namespace Piecemeal::Zuvel
