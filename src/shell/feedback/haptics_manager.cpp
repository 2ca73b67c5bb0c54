#include "shell/feedback/haptics_manager.h"

#include "framework/save/save_system.h"

namespace Piecemeal::Zuvel {

using Tessavine::Native::HapticManager;

HapticsManager::HapticsManager(std::shared_ptr<Tessavine::Lite::Utils::ISaveSystem> saveSystem)
    : _saveSystem(std::move(saveSystem)),
      _hapticManager(_saveSystem->GetValue(HapticManager::kHapticsOnKey, true)) {}

void HapticsManager::ToggleHaptics() {
  _hapticManager.ToggleHaptic();
  _saveSystem->SetValue(HapticManager::kHapticsOnKey, HapticEnabled(),
                        Tessavine::Lite::Utils::SaveMode::Force);
}

}  // namespace Piecemeal::Zuvel
