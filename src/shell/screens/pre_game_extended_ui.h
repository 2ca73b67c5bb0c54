#pragma once

#include <memory>

#include "engine/inject/signal_bus.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/view.h"

namespace Piecemeal::Zuvel {

/// A start screen with a badge that pulses while the preferences say that the shop has an item to offer.
class PreGameExtendedUI : public Component {
 public:
  static void Describe(Type<PreGameExtendedUI>& type);

  Ref<View> view;
  Ref<View> shopView;
  Ref<Image> shopNotificationImg;

  /// Brings the badge up to date; the pulse starts over.
  void LoadPreGame();
  void SetNotificationOfShop(bool shown);
  /// Hides the screen when the level starts.
  void Debug_StartGame();

 private:
  void OnEnabled() override;
  void Start() override { LoadPreGame(); }

  std::shared_ptr<SignalBus> _signalBus;
  Tween _shopNotiTween;
  bool _levelStarted = false;
};

}  // namespace Piecemeal::Zuvel
