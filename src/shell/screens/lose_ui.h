#pragma once

#include <memory>

#include "engine/inject/signal_bus.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/text.h"
#include "engine/ui/view.h"
#include "shell/flow/storage_manager.h"
#include "shell/settings/game_settings.h"
#include "shell/settings/general_settings.h"

namespace Piecemeal::Zuvel {

/// Answers a lost level: restarts it at once, or shows the lose screen with its retry button.
class LoseUI : public Component {
 public:
  static void Describe(Type<LoseUI>& type);

  Ref<Transform> losePnl;
  Ref<View> view;  ///< By default the first on or below its object.
  Ref<Text> levelCompleteText;
  Ref<Button> loadNextButton;  ///< The retry button; by default the first on or below its object.
  bool instantRestart = true;
  float showAfter = 1;  ///< Seconds of game time.

  void ShowViewAfter();
  /// Grows the panel, then activates the retry button. A loss is delivered again for every further piece
  /// that is lost, so a screen that is already up is left alone.
  void ShowView();
  void LoseButtonClick();

 private:
  void Validate() override;
  void OnEnabled() override;

  std::shared_ptr<SignalBus> _signalBus;
  Ref<GameSettings> _gameSettings;
  Ref<GeneralSettings> _generalSettings;
  std::shared_ptr<StorageManager> _storageManager;
};

}  // namespace Piecemeal::Zuvel
