#pragma once

#include <memory>

#include "framework/native/haptic_native.h"

namespace Piecemeal::Tessavine::Native {

/// Plays short vibration pulses. Every request does nothing unless haptics are supported and enabled.
class HapticManager {
 public:
  /// Without a back end it drives the device, with a cooldown of its own.
  explicit HapticManager(bool hapticEnabled, std::shared_ptr<IHapticNative> hapticNative = nullptr);

  bool HapticSupported() const { return _hapticNative->HapticSupported(); }
  bool HapticEnabled() const { return _hapticEnabled; }
  bool HapticOn() const { return HapticSupported() && _hapticEnabled; }
  void ToggleHaptic() { _hapticEnabled = !_hapticEnabled; }

  void HapticSelection();
  void HapticNotification(HapticNotificationType feedbackType);
  void HapticImpact(HapticImpactType feedbackType);
  void HapticCancel();

 private:
  std::shared_ptr<IHapticNative> _hapticNative;
  bool _hapticEnabled = true;
};

}  // namespace Piecemeal::Tessavine::Native
