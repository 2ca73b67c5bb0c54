#pragma once

#include <memory>

#include "engine/inject/signal_bus.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/text.h"
#include "engine/ui/view.h"
#include "shell/flow/storage_manager.h"
#include "shell/screens/final_score_ui.h"
#include "shell/settings/game_settings.h"

namespace Piecemeal::Zuvel {

/// The win screen: shows the final score a while after the win, and offers the next level. It needs an
/// `IFinalScoreUI` on or below its object. Destroying it kills every tween.
class WinUI : public Component {
 public:
  static void Describe(Type<WinUI>& type);

  float victoryPnlOpenDuration = 0.5f;  ///< Seconds.
  Ref<View> view;                       ///< By default the first on or below its object.
  Ref<Text> levelCompleteText;
  Ref<Text> levelText;
  Ref<Button> winButton;  ///< By default the first on or below its object.
  Ref<Transform> victoryPnl;
  float showAfter = 1;  ///< Seconds of game time.
  Event<> onShow;

  /// Schedules one `ShowView`.
  void ShowWinView() { CallLater("ShowView", showAfter); }
  /// A win is delivered twice, so this runs twice; the second run starts the show over.
  void ShowView();
  void WinButtonClick();

 private:
  void Validate() override;
  void OnEnabled() override;
  void Start() override;
  void OnDestroyed() override;
  void OnLevelComplete() { ShowWinView(); }

  std::shared_ptr<SignalBus> _signalBus;
  Ref<GameSettings> _gameSettings;
  std::shared_ptr<StorageManager> _storageManager;
  Ref<IFinalScoreUI> _finalScoreUI;
};

}  // namespace Piecemeal::Zuvel
