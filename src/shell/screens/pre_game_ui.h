#pragma once

#include <memory>

#include "engine/inject/signal_bus.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/text.h"
#include "engine/ui/view.h"
#include "shell/flow/storage_manager.h"

namespace Piecemeal::Zuvel {

/// The start screen: shows the level's number and the start button until the level starts.
class PreGameUI : public Component {
 public:
  static void Describe(Type<PreGameUI>& type);

  Ref<View> view;
  Ref<Text> levelText;
  Ref<Button> startButton;

  void SetPreGameUI();
  /// Starts the level, unless it has started.
  void StartGame();
  /// Hides the screen, whoever started the level.
  void Debug_StartGame();

 private:
  void OnEnabled() override;
  void Start() override;

  std::shared_ptr<SignalBus> _signalBus;
  std::shared_ptr<StorageManager> _storageManager;
  bool _levelStarted = false;
};

}  // namespace Piecemeal::Zuvel
