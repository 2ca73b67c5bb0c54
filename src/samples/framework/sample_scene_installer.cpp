/*
 * Binds the logger as a single service and gives the monster and hero factories their creation
 * code, which runs only when a product is asked for.
 */
#include "samples/framework/sample_scene_installer.h"

#include "engine/inject/container.h"
#include "samples/framework/spawnables.h"

namespace Piecemeal::Tessavine::Lite::Samples {

void SampleSceneInstaller::InstallBindings(Container& container) {
  container.BindSingle<ILogger, EngineLog>();
  container.BindFactory<SpawnableFactory>([self = Ref(this)] { return self->SpawnMonster(); });
  container.BindFactory<SpawnableHero::Factory>([self = Ref(this)](float healSpeed) {
    // The hero is a plain object and not a component, so its services are resolved by hand, at
    // creation and not while bindings are still being made.
    Container& services = self->object().GetScene().GetContainer();
    return std::make_unique<SpawnableHero>(healSpeed, services.Resolve<std::shared_ptr<ILogger>>(),
                                           services.Resolve<std::shared_ptr<Utils::ISaveSystem>>());
  });
}

// The first monster creates the `Enemies` parent, and later ones are put under the same object.
Ref<ISpawnable> SampleSceneInstaller::SpawnMonster() {
  // Below the installer, so that it lies in the scene whose container has the logger.
  if (!_enemies) _enemies = SceneObject::Create("Enemies", transform())->transform();
  return SceneObject::Create("Monster", _enemies)->AddComponent<SampleSpawnableSceneMonster>();
}

}  // namespace Piecemeal::Tessavine::Lite::Samples
