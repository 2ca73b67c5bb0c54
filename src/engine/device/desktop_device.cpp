#include "engine/device/desktop_device.h"

#include <SDL.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <fstream>

#include "engine/storage/digests.h"

namespace Piecemeal {
namespace {

constexpr int kFullAmplitude = 255;

std::string MachineName() {
  std::string name;
  if (std::ifstream("/etc/machine-id") >> name) return name;
  std::array<char, 256> host{};
  gethostname(host.data(), host.size() - 1);
  return host.data();
}

bool LeadsOutside(const ifaddrs& interface) {
  if (!interface.ifa_addr || (interface.ifa_flags & (IFF_RUNNING | IFF_LOOPBACK)) != IFF_RUNNING) {
    return false;
  }
  return interface.ifa_addr->sa_family == AF_INET || interface.ifa_addr->sa_family == AF_INET6;
}

}  // namespace

struct DesktopDevice::Motor {
  SDL_Joystick* controller = nullptr;
};

DesktopDevice::DesktopDevice() : _motor(std::make_unique<Motor>()) {
  if (SDL_InitSubSystem(SDL_INIT_JOYSTICK) != 0) return;
  for (int index = 0; index < SDL_NumJoysticks() && !_motor->controller; ++index) {
    SDL_Joystick* controller = SDL_JoystickOpen(index);
    if (SDL_JoystickHasRumble(controller)) {
      _motor->controller = controller;
    } else {
      SDL_JoystickClose(controller);
    }
  }
}

DesktopDevice::~DesktopDevice() { SDL_QuitSubSystem(SDL_INIT_JOYSTICK); }

// A digest, because the machine's own identifier is meant to stay on the machine.
std::string DesktopDevice::UniqueIdentifier() const {
  return Digests::ToHex(Digests::Sha256("piecemeal:" + MachineName()));
}

Reachability DesktopDevice::GetReachability() const {
  ifaddrs* interfaces = nullptr;
  // Not knowing is no reason to lock the player out.
  if (getifaddrs(&interfaces) != 0) return Reachability::LocalNetwork;
  bool online = false;
  for (const ifaddrs* each = interfaces; each; each = each->ifa_next) online |= LeadsOutside(*each);
  freeifaddrs(interfaces);
  return online ? Reachability::LocalNetwork : Reachability::NotReachable;
}

bool DesktopDevice::CanVibrate() const { return _motor->controller != nullptr; }

void DesktopDevice::Vibrate(Pulse pulse) {
  if (!CanVibrate()) return;
  const auto strength =
      static_cast<Uint16>(std::clamp(pulse.amplitude, 0, kFullAmplitude) * UINT16_MAX / kFullAmplitude);
  SDL_JoystickRumble(_motor->controller, strength, strength,
                     static_cast<Uint32>(std::max(pulse.milliseconds, 1)));
}

void DesktopDevice::CancelVibration() { Vibrate({}); }

}  // namespace Piecemeal
