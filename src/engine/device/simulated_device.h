#pragma once

#include <vector>

#include "engine/device/device.h"

namespace Piecemeal {

/// The device of a run without a window: it says what it is told to and notes what it is asked to do.
class SimulatedDevice : public Device {
 public:
  Platform GetPlatform() const override { return platform; }
  std::string UniqueIdentifier() const override { return identifier; }
  Reachability GetReachability() const override { return reachability; }
  bool CanVibrate() const override { return canVibrate; }
  void Vibrate(Pulse pulse) override { pulses.push_back(pulse); }
  void CancelVibration() override { ++cancelledVibrations; }

  void SetOnline(bool online) {
    reachability = online ? Reachability::LocalNetwork : Reachability::NotReachable;
  }

  Platform platform = Platform::Android;
  std::string identifier = "simulated-device";
  Reachability reachability = Reachability::LocalNetwork;
  bool canVibrate = true;
  std::vector<Pulse> pulses;
  int cancelledVibrations = 0;
};

}  // namespace Piecemeal
