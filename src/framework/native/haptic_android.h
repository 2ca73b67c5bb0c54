#pragma once

#include "engine/core/lifetime.h"
#include "engine/device/device.h"
#include "engine/device/plug_in.h"
#include "framework/native/haptic_native.h"

namespace Piecemeal::Tessavine::Native {

/// The duration and amplitude of each kind of pulse.
struct HapticProfiles {
  Pulse successNotification{100, 120};
  Pulse warningNotification{120, 200};
  Pulse errorNotification{180, 220};
  Pulse lightImpact{20, 40};
  Pulse mediumImpact{40, 120};
  Pulse heavyImpact{80, 255};
  Pulse select{10, 5};
};

/// Plays pulses through the device's plug-in, and drops requests while the last one is still felt.
class HapticAndroid final : public IHapticNative {
 public:
  /// `cooldownTime` is the pause after each pulse, in milliseconds of game time.
  explicit HapticAndroid(int cooldownTime, const HapticProfiles& profiles = {});

  bool HapticSupported() const override { return _hapticSupported; }
  void HapticSelection() override { Play(_profiles.select); }
  void HapticNotification(HapticNotificationType type) override;
  void HapticImpact(HapticImpactType type) override;

  /// Neither of these heeds the cooldown.
  void HapticCancel() override;
  void Vibrate(Pulse profile) const;

 private:
  void Play(Pulse profile);

  PlugInObject _plugIn;
  bool _hapticSupported;
  int _cooldownTime;
  HapticProfiles _profiles;
  bool _onCooldown = false;
  Lifetime _lifetime;
};

}  // namespace Piecemeal::Tessavine::Native
