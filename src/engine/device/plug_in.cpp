#include "engine/device/plug_in.h"

#include <fmt/core.h>

#include "engine/core/fields/codec.h"
#include "engine/device/device.h"
#include "engine/device/screen.h"
#include "engine/scene/config.h"

namespace Piecemeal {
namespace {

/// The density at which a phone's scale factor is 1.
constexpr float kBaseDotsPerInch = 160;

ArgumentError NoSuchMethod(PlugInRole role, std::string_view method) {
  return ArgumentError(
      fmt::format("The {} plug-in has no method \"{}\" with these arguments", ToText(role), method));
}

}  // namespace

PlugInObject::Value PlugInObject::Dispatch(std::string_view method,
                                           std::initializer_list<int> arguments) const {
  const auto calls = [&](PlugInRole role, std::string_view name, size_t argumentCount = 0) {
    return role == _role && name == method && argumentCount == arguments.size();
  };
  const Screen& screen = Screen::Current();
  if (calls(PlugInRole::Display, "getScreenScaleFactor")) return screen.dotsPerInch / kBaseDotsPerInch;
  if (calls(PlugInRole::Display, "getScreenWidth")) return screen.size.x;
  if (calls(PlugInRole::Display, "getScreenHeight")) return screen.size.y;

  Device& device = Device::Current();
  if (calls(PlugInRole::Vibrator, "hapticSupported")) return device.CanVibrate();
  if (calls(PlugInRole::Vibrator, "vibrate", 2)) {
    device.Vibrate({.milliseconds = arguments.begin()[0], .amplitude = arguments.begin()[1]});
    return {};
  }
  if (calls(PlugInRole::Vibrator, "hapticCancel")) {
    device.CancelVibration();
    return {};
  }
  throw NoSuchMethod(_role, method);
}

PlugInClass::PlugInClass(std::string_view name)
    : _role(Read<PlugInRole>(Config::Get("plugIns").Member(name))) {}

PlugInObject PlugInClass::CallStatic(std::string_view method) const {
  if (method != "Instance") throw NoSuchMethod(_role, method);
  return PlugInObject(_role);
}

}  // namespace Piecemeal
