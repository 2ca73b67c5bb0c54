#pragma once

#include <string>
#include <string_view>

#include "framework/save/save_system_json.h"

namespace Piecemeal::Tessavine::Analytics {

/// Keeps the id under which the services know this installation, in the save file "Analytics".
class UserIdManager {
 public:
  /// Loads the file.
  UserIdManager();

  /// The stored id or, when there is none that can be read, the hash of the device's identifier.
  /// Either is written back; a write that fails is logged, and the id is returned all the same.
  std::string GetUserId();

 private:
  Lite::Utils::SaveSystemJson _saveSystem;
};

namespace SHA256Util {

/// 64 lower-case hexadecimal digits.
std::string Hash(std::string_view value);

}  // namespace SHA256Util
}  // namespace Piecemeal::Tessavine::Analytics
