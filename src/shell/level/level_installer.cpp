/*
 * Supplies a level scene's container with the analytics adapter, the game configuration and a set
 * of component lookups, and declares the signals for player input and resource hits. Scene-wide
 * components such as the level manager are bound from the hierarchy. Parts such as a collider or a
 * mesh renderer are bound from siblings, so what is injected depends on the object that asks for
 * it.
 */
#include "shell/level/level_installer.h"

#include "arcade_idle/exchange/stations/resource_trigger_views.h"
#include "arcade_idle/exchange/wallet/player_storage.h"
#include "arcade_idle/player/player_signals.h"
#include "arcade_idle/world/level/level_manager.h"
#include "engine/animation/animation_player.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/inject/container.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "shell/flow/analytics_manager.h"
#include "shell/screens/ui_utils.h"
#include "shell/settings/game_config.h"

namespace Piecemeal::Zuvel {

using namespace ArcadeIdle;

void LevelInstaller::Describe(Type<LevelInstaller>& type) {
  type.Field("gameConfig", &LevelInstaller::gameConfig);
}

void LevelInstaller::InstallBindings(Container& container) {
  const auto analytics = std::make_shared<AnalyticsManager>();
  container.BindInstance<AnalyticsManager>(analytics);
  // The adapter is made here with `make_shared`, so its injected members are still empty. Queueing
  // it lets the container fill them in; without this line it would have neither hub nor settings
  // and would report nothing.
  container.QueueForInjection(analytics);
  container.BindInstance<GameConfig>(gameConfig);
  container.BindFromHierarchy<UIUtils>();

  container.BindFromSibling<RigidBody>();
  container.BindFromSibling<AnimationPlayer>();

  container.BindFromHierarchy<Player::PlayerStorage>();
  container.BindFromHierarchy<Global::LevelManager>();
  container.BindFromHierarchy<Resource::ResourceStorageBase>();

  container.BindFromSibling<Trigger::IResourceTriggerView>();
  container.BindFromSibling<Trigger::ResourceCountView>();
  container.BindFromSibling<Trigger::ResourceFillerView>();
  container.BindFromSibling<MeshFilter>();
  container.BindFromSibling<Collider>();
  container.BindFromSibling<MeshRenderer>();

  container.DeclareSignals<Signals::PlayerSignals::PlayerInputSignal,
                           Signals::ResourceSignals::ResourceHitSignal>();
}

}  // namespace Piecemeal::Zuvel
