#pragma once

#include <memory>

#include "engine/device/device.h"

namespace Piecemeal {

/// The real machine. It vibrates through the first game controller that can rumble, if there is one.
class DesktopDevice : public Device {
 public:
  DesktopDevice();
  ~DesktopDevice() override;

  std::string UniqueIdentifier() const override;
  /// Any running interface with an address, other than the loopback, counts as a local network.
  Reachability GetReachability() const override;
  bool CanVibrate() const override;
  void Vibrate(Pulse pulse) override;
  void CancelVibration() override;

 private:
  struct Motor;
  std::unique_ptr<Motor> _motor;
};

}  // namespace Piecemeal
