#include "analytics/user_id_manager.h"

#include "engine/core/log.h"
#include "engine/device/device.h"
#include "engine/storage/digests.h"
#include "engine/storage/files.h"

namespace Piecemeal::Tessavine::Analytics {
namespace {

constexpr std::string_view kUserIdKey = "userId";

}  // namespace

UserIdManager::UserIdManager() : _saveSystem("Analytics", /*useHash=*/false) { _saveSystem.InitSaveData(); }

std::string UserIdManager::GetUserId() {
  std::string userId =
      _saveSystem.GetValue(kUserIdKey, SHA256Util::Hash(Device::Current().UniqueIdentifier()));
  try {
    _saveSystem.SetValue(kUserIdKey, userId);
  } catch (const FileError& error) {
    // The services still start under the id, which is derived the same way at the next launch.
    Log::Error("TESSAVINE ANALYTICS: The user id is not saved: {}", error.what());
  }
  return userId;
}

std::string SHA256Util::Hash(std::string_view value) { return Digests::ToHex(Digests::Sha256(value)); }

}  // namespace Piecemeal::Tessavine::Analytics
