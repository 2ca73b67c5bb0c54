/*
 * Passes each haptic request to a shared back end, provided that HapticOn agrees. Support, the
 * enabled flag and the player's setting are checked afresh at each request, in that order, so the
 * save system is not read when either of the first two already says no.
 */
#include "framework/native/haptic_manager.h"

#include "framework/native/haptic_android.h"
#include "framework/save/save_system.h"

namespace Piecemeal::Tessavine::Native {
namespace {

constexpr int kCooldownMilliseconds = 45;

}  // namespace

HapticManager::HapticManager(bool hapticEnabled, std::shared_ptr<IHapticNative> hapticNative)
    : _hapticNative(std::move(hapticNative)), _hapticEnabled(hapticEnabled) {
  // HapticSupported, and through it each request, dereferences the back end unchecked, so the
  // constructor may not leave it null.
  if (!_hapticNative) _hapticNative = std::make_shared<HapticAndroid>(kCooldownMilliseconds);
}

HapticManager::HapticManager(std::shared_ptr<const Lite::Utils::ISaveSystem> playerSettings,
                             std::shared_ptr<IHapticNative> hapticNative)
    : HapticManager(/*hapticEnabled=*/true, std::move(hapticNative)) {
  _playerSettings = std::move(playerSettings);
}

bool HapticManager::PlayerWantsHaptics() const {
  // A manager built from the bare flag has no settings, which counts as the player wanting
  // haptics.
  return !_playerSettings || _playerSettings->GetValue(kHapticsOnKey, true);
}

void HapticManager::HapticSelection() {
  if (HapticOn()) _hapticNative->HapticSelection();
}

void HapticManager::HapticNotification(HapticNotificationType feedbackType) {
  if (HapticOn()) _hapticNative->HapticNotification(feedbackType);
}

void HapticManager::HapticImpact(HapticImpactType feedbackType) {
  if (HapticOn()) _hapticNative->HapticImpact(feedbackType);
}

void HapticManager::HapticCancel() {
  if (HapticOn()) _hapticNative->HapticCancel();
}

}  // namespace Piecemeal::Tessavine::Native
