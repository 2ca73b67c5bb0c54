#pragma once

#include <memory>
#include <string_view>

#include "framework/native/haptic_native.h"

namespace Piecemeal::Tessavine::Lite::Utils {
class ISaveSystem;
}

namespace Piecemeal::Tessavine::Native {

/// Plays short vibration pulses. Every request does nothing unless haptics are supported and enabled, and,
/// for a manager that follows the player's setting, unless that setting is on.
class HapticManager {
 public:
  /// The save file's key of the player's setting: a flag, true when absent.
  static constexpr std::string_view kHapticsOnKey = "Settings:HapticsOn";

  /// Without a back end it drives the device, with a cooldown of its own.
  explicit HapticManager(bool hapticEnabled, std::shared_ptr<IHapticNative> hapticNative = nullptr);
  /// Enabled, and silent whenever the player's setting in `playerSettings` is off, as it stands at each
  /// request, so that a switch made anywhere holds at once.
  explicit HapticManager(std::shared_ptr<const Lite::Utils::ISaveSystem> playerSettings,
                         std::shared_ptr<IHapticNative> hapticNative = nullptr);

  bool HapticSupported() const { return _hapticNative->HapticSupported(); }
  bool HapticEnabled() const { return _hapticEnabled; }
  bool HapticOn() const { return HapticSupported() && _hapticEnabled && PlayerWantsHaptics(); }
  void ToggleHaptic() { _hapticEnabled = !_hapticEnabled; }

  void HapticSelection();
  void HapticNotification(HapticNotificationType feedbackType);
  void HapticImpact(HapticImpactType feedbackType);
  void HapticCancel();

 private:
  bool PlayerWantsHaptics() const;

  std::shared_ptr<IHapticNative> _hapticNative;
  bool _hapticEnabled = true;
  std::shared_ptr<const Lite::Utils::ISaveSystem> _playerSettings;
};

}  // namespace Piecemeal::Tessavine::Native
