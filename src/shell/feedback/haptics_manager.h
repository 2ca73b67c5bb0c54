#pragma once

#include <memory>

#include "framework/native/haptic_manager.h"

namespace Piecemeal::Tessavine::Lite::Utils {
class ISaveSystem;
}

namespace Piecemeal::Zuvel {

/// The pulses that obey the player's saved haptics setting, which is read once, on construction.
class HapticsManager {
 public:
  explicit HapticsManager(std::shared_ptr<Tessavine::Lite::Utils::ISaveSystem> saveSystem);

  bool HapticEnabled() const { return _hapticManager.HapticEnabled(); }
  bool HapticSupported() const { return _hapticManager.HapticSupported(); }
  /// Flips the setting and writes the save file at once.
  void ToggleHaptics();

  /// These do nothing unless haptics are supported and enabled.
  void PlayHapticNotification(Tessavine::Native::HapticNotificationType hapticType) {
    _hapticManager.HapticNotification(hapticType);
  }
  void PlayHapticSelection() { _hapticManager.HapticSelection(); }
  void PlayHapticImpact(Tessavine::Native::HapticImpactType hapticType) {
    _hapticManager.HapticImpact(hapticType);
  }

 private:
  std::shared_ptr<Tessavine::Lite::Utils::ISaveSystem> _saveSystem;
  Tessavine::Native::HapticManager _hapticManager;
};

}  // namespace Piecemeal::Zuvel
