/*
 * Registers the objects that other parts of a level receive by injection, along with the signals
 * they exchange. Most are looked up in the hierarchy, while the two path components come from a
 * sibling, so their placement relative to the installer matters.
 */
#include "arcade_idle/world/level/big_level_installer.h"

#include "arcade_idle/exchange/wallet/player_storage_dynamic.h"
#include "arcade_idle/player/hud/indicator.h"
#include "arcade_idle/player/movement/player_mover.h"
#include "arcade_idle/world/checkpoints/camera_fly_to.h"
#include "arcade_idle/world/props/global_signals.h"
#include "engine/inject/container.h"
#include "engine/physics/path_finding.h"

namespace Piecemeal::Project::Scripts::CommonManagers {

void BigLevelInstaller::InstallBindings(Container& container) {
  using namespace ArcadeIdle;
  container.BindFromHierarchy<Player::PlayerStorageDynamic>();
  container.BindFromHierarchy<Player::PlayerMover>();
  // The mover is bound under its interface as well as its class, so that a consumer can ask for
  // either.
  container.BindFromHierarchy<Player::IPlayerMover>();
  container.BindFromHierarchy<HUD::Indicator>();
  container.BindFromHierarchy<Checkpoint::CameraCheckpointController>();
  container.BindFromSibling<PathSearch>();
  container.BindFromSibling<PathFollower>();
  container.DeclareSignals<Signals::PlayerSignals::PlayerUIInteractionSignal,
                           Pombrey::Global::GlobalSignals::PathUpdateSignal>();
}

}  // namespace Piecemeal::Project::Scripts::CommonManagers
