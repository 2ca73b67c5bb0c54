/*
 * Binds both managers as singles; naming the save system as HapticManager's argument selects the
 * constructor that follows the player's setting, not the one taking a flag.
 */
#include "framework/native/native_installer.h"

#include "engine/inject/container.h"
#include "framework/native/haptic_manager.h"
#include "framework/native/screen_manager.h"
#include "framework/save/save_system.h"

namespace Piecemeal::Tessavine::Native {

void NativeInstaller::InstallBindings(Container& container) {
  container.BindSingle<ScreenManager>();
  container.BindSingle<HapticManager, HapticManager, std::shared_ptr<Lite::Utils::ISaveSystem>>();
}

}  // namespace Piecemeal::Tessavine::Native
