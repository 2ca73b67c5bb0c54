#include "shell/feedback/haptics_manager.h"

#include "framework/save/save_system.h"

namespace Piecemeal::Zuvel {
namespace {

constexpr std::string_view kHapticsOnKey = "Settings:HapticsOn";

}  // namespace

HapticsManager::HapticsManager(std::shared_ptr<Tessavine::Lite::Utils::ISaveSystem> saveSystem)
    : _saveSystem(std::move(saveSystem)), _hapticManager(_saveSystem->GetValue(kHapticsOnKey, true)) {}

void HapticsManager::ToggleHaptics() {
  _hapticManager.ToggleHaptic();
  _saveSystem->SetValue(kHapticsOnKey, HapticEnabled(), Tessavine::Lite::Utils::SaveMode::Force);
}

}  // namespace Piecemeal::Zuvel
