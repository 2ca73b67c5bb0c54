#pragma once

#include <memory>

#include "engine/reactive/observable_value.h"
#include "engine/scene/component.h"

namespace Piecemeal {
class Button;
class View;
}  // namespace Piecemeal

namespace Piecemeal::Tessavine::Utils {
class ITimeHandle;
}

namespace Piecemeal::ArcadeIdle::Global {

/// The connectivity gate: on Android it pauses the game behind a view for as long as the device is offline.
class NoInternetBlocker : public Component {
 public:
  static void Describe(Type<NoInternetBlocker>& type);

  bool simulateUnreachable = false;
  bool showLogs = false;
  Ref<View> view;           ///< By default the one on its object.
  Ref<Button> retryButton;  ///< By default the first below it.

  /// Also runs every two real seconds.
  void CheckConnection();
  bool ShouldAllowPlay() const;

 private:
  void Validate() override;
  void OnEnabled() override;
  void Start() override;
  void OnDestroyed() override { Resume(); }
  void React(bool allowPlay);
  void Resume();

  ObservableValue<bool> _allowPlay{true};
  std::shared_ptr<Tessavine::Utils::ITimeHandle> _pauseHandle;
};

}  // namespace Piecemeal::ArcadeIdle::Global
