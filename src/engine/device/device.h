#pragma once

#include <memory>
#include <string>

namespace Piecemeal {

enum class Platform { Android, IPhone, Other };
enum class Reachability { NotReachable, CarrierData, LocalNetwork };

/// One run of the vibration motor.
struct Pulse {
  int milliseconds = 0;
  int amplitude = 0;  ///< 0 to 255.

  bool operator==(const Pulse&) const = default;
};

/// The phone that the game runs on, or what stands in for one.
class Device {
 public:
  static Device& Current();
  /// Makes `device` the run's; the engine does so as it starts.
  static void Install(std::shared_ptr<Device> device);

  virtual ~Device() = default;

  /// The game's version text, from the configuration.
  static std::string ApplicationVersion();

  /// A desktop says Android too, so that the game behaves as on a phone.
  virtual Platform GetPlatform() const { return Platform::Android; }
  /// The same in every run on one machine.
  virtual std::string UniqueIdentifier() const = 0;
  virtual Reachability GetReachability() const = 0;

  virtual bool CanVibrate() const = 0;
  /// Returns at once, and replaces a pulse that is still running.
  virtual void Vibrate(Pulse pulse) = 0;
  virtual void CancelVibration() = 0;
};

}  // namespace Piecemeal
