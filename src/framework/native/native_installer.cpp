#include "framework/native/native_installer.h"

#include "engine/inject/container.h"
#include "framework/native/haptic_manager.h"
#include "framework/native/screen_manager.h"

namespace Piecemeal::Tessavine::Native {

void NativeInstaller::InstallBindings(Container& container) {
  container.BindSingle<ScreenManager>();
  container.BindInstance<HapticManager>(std::make_shared<HapticManager>(/*hapticEnabled=*/true));
}

}  // namespace Piecemeal::Tessavine::Native
