#include "engine/device/device.h"

#include <cassert>

#include "engine/core/per_run.h"
#include "engine/scene/config.h"

namespace Piecemeal {
namespace {

struct Installed {
  std::shared_ptr<Device> device;
};

}  // namespace

Device& Device::Current() {
  assert(PerRun<Installed>().device && "There is no device outside a run");
  return *PerRun<Installed>().device;
}

void Device::Install(std::shared_ptr<Device> device) { PerRun<Installed>().device = std::move(device); }

std::string Device::ApplicationVersion() { return Config::Get("version").AsText(); }

}  // namespace Piecemeal
