/*
 * Adds the framework's concrete components and assets to the type registry, grouped by folder.
 * Abstract bases are not listed: `SceneLoader` brings in the fields of `SplashSceneLoader` through
 * its own description.
 */
#include "framework/framework_types.h"

#include "engine/core/fields/type_registry.h"
#include "framework/boot/boot_installers.h"
#include "framework/boot/game_initializer.h"
#include "framework/boot/load_scene.h"
#include "framework/boot/scene_loader.h"
#include "framework/common/build_number_container.h"
#include "framework/common/show_fps.h"
#include "framework/common/singletons.h"
#include "framework/common/temp_icon_container.h"
#include "framework/native/native_installer.h"

namespace Piecemeal {

// The order of the using directives matters: `Lite::Bootstrap` is only found by that short name
// once `Tessavine` has been opened.
void RegisterFrameworkTypes(TypeRegistry& types) {
  using namespace Tessavine;
  using namespace Lite::Bootstrap;
  // boot
  types.Add<GameInitializer, GameInstaller, LoaderConfig, MainSceneInstaller, SceneLoader, Lite::LoadScene>();
  // common
  types.Add<Lite::AntiPattern::OnlyOneInstanceOfThisObject, Lite::Build::TempIconContainer,
            Lite::Utils::BuildNumberContainer, GameName::ShowFps>();
  // native
  types.Add<Native::NativeInstaller>();
}

}  // namespace Piecemeal
