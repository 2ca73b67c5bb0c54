/*
 * Fills the injection container with what the boot code needs. The game installer binds ready
 * instances of the save system and the default message broker; the scene installer binds a loader
 * found in the hierarchy.
 */
#include "framework/boot/boot_installers.h"

#include "engine/inject/container.h"
#include "engine/reactive/message_broker.h"
#include "framework/boot/scene_loader.h"
#include "framework/save/save_system_json.h"

namespace Piecemeal::Tessavine::Lite::Bootstrap {
namespace {

constexpr float kSaveCooldownSeconds = 1;

}  // namespace

void GameInstaller::InstallBindings(Container& container) {
  // Bound under the interface, so code that injects it does not depend on the JSON implementation.
  container.BindInstance<Utils::ISaveSystem>(std::make_shared<Utils::SaveSystemJson>(
      "SaveData", /*saveCooldown=*/true, kSaveCooldownSeconds, /*useHash=*/true));
  container.BindInstance<IMessageBroker>(MessageBroker::Default());
}

void MainSceneInstaller::InstallBindings(Container& container) {
  container.BindFromHierarchy<ISceneLoader>();
}

}  // namespace Piecemeal::Tessavine::Lite::Bootstrap
