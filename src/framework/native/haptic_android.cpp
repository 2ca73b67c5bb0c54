/*
 * Plays haptic pulses through an Android plug-in object. Notifications and impacts pick a pulse
 * from the profiles and go through `Play`, so they share one cooldown; `Vibrate` and
 * `HapticCancel` call the plug-in directly and neither check nor change it.
 */
#include "framework/native/haptic_android.h"

#include "engine/scene/timers.h"

namespace Piecemeal::Tessavine::Native {
namespace {

// Looked up by name at run time, so the compiler cannot notice a mismatch with the Java class.
constexpr std::string_view kHapticClass = "com.tessavine.tessavinenative.HapticActivity";
constexpr float kMillisecondsPerSecond = 1000;

}  // namespace

// The support flag is asked of `_plugIn`, and members initialise in declaration order, so
// `_plugIn` must be declared first.
HapticAndroid::HapticAndroid(int cooldownTime, const HapticProfiles& profiles)
    : _plugIn(PlugInClass(kHapticClass).CallStatic("Instance")),
      _hapticSupported(_plugIn.Call<bool>("hapticSupported")),
      _cooldownTime(cooldownTime),
      _profiles(profiles) {}

void HapticAndroid::HapticNotification(HapticNotificationType type) {
  switch (type) {
    case HapticNotificationType::Success: return Play(_profiles.successNotification);
    case HapticNotificationType::Warning: return Play(_profiles.warningNotification);
    case HapticNotificationType::Error: return Play(_profiles.errorNotification);
  }
}

void HapticAndroid::HapticImpact(HapticImpactType type) {
  switch (type) {
    case HapticImpactType::Light: return Play(_profiles.lightImpact);
    case HapticImpactType::Medium: return Play(_profiles.mediumImpact);
    case HapticImpactType::Heavy: return Play(_profiles.heavyImpact);
  }
}

void HapticAndroid::HapticCancel() { _plugIn.Call("hapticCancel"); }

void HapticAndroid::Vibrate(Pulse profile) const {
  _plugIn.Call("vibrate", {profile.milliseconds, profile.amplitude});
}

void HapticAndroid::Play(Pulse profile) {
  // A pulse requested during the cooldown is dropped, not queued.
  if (_onCooldown) return;
  Vibrate(profile);
  _onCooldown = true;
  // The pause counts from the start of the pulse, so its length is added: 40 ms with a cooldown of
  // 100 blocks for 0.14 seconds.
  const float seconds = static_cast<float>(profile.milliseconds + _cooldownTime) / kMillisecondsPerSecond;
  // The callback holds a bare `this`, so it must not run once this object is gone.
  Timers::After(_lifetime, seconds, [this] { _onCooldown = false; });
}

}  // namespace Piecemeal::Tessavine::Native
