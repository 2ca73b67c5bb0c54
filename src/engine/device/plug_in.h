#pragma once

#include <initializer_list>
#include <string_view>
#include <variant>

#include "engine/core/errors.h"

namespace Piecemeal {

/// What a native plug-in class does on this device.
enum class PlugInRole {
  Vibrator,  ///< "hapticSupported" (flag), "vibrate" (milliseconds, amplitude), "hapticCancel".
  Display,   ///< "getScreenScaleFactor" (float), "getScreenWidth", "getScreenHeight" (pixels).
};

/// An object of a native plug-in, whose methods are called by name.
class PlugInObject {
 public:
  explicit PlugInObject(PlugInRole role) : _role(role) {}

  /// Raises an `ArgumentError` when it has no such method, an `InvalidCastError` for another result type.
  template <class Result = void>
  Result Call(std::string_view method, std::initializer_list<int> arguments = {}) const {
    [[maybe_unused]] const Value result = Dispatch(method, arguments);
    if constexpr (!std::is_void_v<Result>) {
      if (!std::holds_alternative<Result>(result)) {
        throw InvalidCastError("The plug-in's result has another type");
      }
      return std::get<Result>(result);
    }
  }

 private:
  using Value = std::variant<std::monostate, bool, int, float>;

  Value Dispatch(std::string_view method, std::initializer_list<int> arguments) const;

  PlugInRole _role;
};

/// A native plug-in's class. The configuration's "plugIns" gives each class name its role.
class PlugInClass {
 public:
  /// Raises a `ContentError` for a class that the configuration does not name.
  explicit PlugInClass(std::string_view name);

  /// "Instance" gives the class's one object; any other method raises an `ArgumentError`.
  PlugInObject CallStatic(std::string_view method) const;

 private:
  PlugInRole _role;
};

}  // namespace Piecemeal
