#pragma once

#include <memory>

#include "engine/scene/component.h"
#include "framework/boot/load_scene.h"
#include "framework/native/haptic_manager.h"
#include "framework/native/screen_manager.h"

namespace Piecemeal {
class Text;
}

namespace Piecemeal::Tessavine::Native::Samples {

/// Shows whether the device can vibrate.
class IsHapticsSupported final : public Component {
 public:
  static void Describe(Type<IsHapticsSupported>& type);

  void Construct(std::shared_ptr<HapticManager> hapticsManager) {
    _hapticsManager = std::move(hapticsManager);
  }

 private:
  void Start() override;

  Ref<Text> _hapticsSupportedText;
  std::shared_ptr<HapticManager> _hapticsManager;
};

enum class ScreenAttribute { Height, Width, ScaleFactor };

/// Shows one measure of the screen, as it is when the component starts.
class ShowScreenAttribute final : public Component {
 public:
  static void Describe(Type<ShowScreenAttribute>& type);

  void Construct(std::shared_ptr<ScreenManager> screenManager) { _screenManager = std::move(screenManager); }

 private:
  void Start() override;

  Ref<Text> _screenAttributeText;
  ScreenAttribute _screenAttribute = ScreenAttribute::Height;
  std::shared_ptr<ScreenManager> _screenManager;
};

/// Plays pulses for buttons. A notification or an impact is asked for in every frame, until it is stopped
/// or another of its kind replaces it.
class TestHaptic final : public Component {
 public:
  static void Describe(Type<TestHaptic>& type);

  void Construct(std::shared_ptr<HapticManager> hapticManager) { _hapticManager = std::move(hapticManager); }

  void HapticNotification(HapticNotificationType type);
  void StopHapticNotification() { _hapticNotificationDisposable.Dispose(); }
  void HapticImpact(HapticImpactType type);
  void StopHapticImpact() { _hapticImpactDisposable.Dispose(); }
  void HapticSelect();

 private:
  std::shared_ptr<HapticManager> _hapticManager;
  Subscription _hapticNotificationDisposable;
  Subscription _hapticImpactDisposable;
};

/// The sample's own name for the framework's scene changes.
class LoadScene final : public Lite::LoadScene {};

}  // namespace Piecemeal::Tessavine::Native::Samples
