#pragma once

namespace Piecemeal::Tessavine::Native {

enum class HapticNotificationType { Success, Warning, Error };
enum class HapticImpactType { Light, Medium, Heavy };

/// A platform's way of playing the seven kinds of pulse.
class IHapticNative {
 public:
  virtual ~IHapticNative() = default;

  virtual bool HapticSupported() const = 0;
  virtual void HapticSelection() = 0;
  virtual void HapticNotification(HapticNotificationType type) = 0;
  virtual void HapticImpact(HapticImpactType type) = 0;
  virtual void HapticCancel() = 0;
};

/// The back end for running without a device: it supports nothing.
class HapticEditor final : public IHapticNative {
 public:
  bool HapticSupported() const override { return false; }
  void HapticSelection() override {}
  void HapticNotification(HapticNotificationType) override {}
  void HapticImpact(HapticImpactType) override {}
  void HapticCancel() override {}
};

}  // namespace Piecemeal::Tessavine::Native
