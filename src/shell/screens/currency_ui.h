#pragma once

#include <memory>

#include "engine/inject/signal_bus.h"
#include "engine/ui/text.h"
#include "engine/ui/view.h"
#include "shell/flow/storage_manager.h"
#include "shell/screens/ui_utils.h"
#include "shell/settings/game_settings.h"

namespace Piecemeal {
class Camera;
}

namespace Piecemeal::Zuvel {

/// The counter that the final score's coins fly to; hidden from a level's start until its result.
class CurrencyUI : public Component {
 public:
  static void Describe(Type<CurrencyUI>& type);

  Ref<Text> currencyText;
  Ref<View> currencyView;
  Ref<SceneObject> currencyPrefab;
  Ref<Transform> finalCurrencyTransform;

  void ShowCurrency() { currencyView->Show(); }
  void HideCurrency() { currencyView->Hide(); }
  void UpdateCurrencyInstant() { ShowCurrency(); }
  /// Hears each coin arrive. The game keeps no balance, so there is nothing to add it to.
  void UpdateCurrency() {}

  int Currency() const { return _currency; }
  void SetCurrency(int currency);

 private:
  void OnWake() override;
  void OnEnabled() override;

  std::shared_ptr<SignalBus> _signalBus;
  Ref<GameSettings> _gameSettings;
  std::shared_ptr<StorageManager> _storageManager;
  Ref<UIUtils> _utils;
  Ref<Camera> _camera;
  int _currency = 0;
};

}  // namespace Piecemeal::Zuvel
