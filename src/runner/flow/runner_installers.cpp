/*
 * Tells the container how to supply what runner components ask for through Inject, in three
 * installers: steering and signals, body and gear, and the level manager.
 */
#include "runner/flow/runner_installers.h"

#include "engine/inject/container.h"
#include "runner/body/body_parts_controller.h"
#include "runner/bonus/bonus_blocks_controller.h"
#include "runner/flow/level_manager_small.h"
#include "runner/flow/runner_signals.h"
#include "runner/gear/armor_controller.h"
#include "runner/gear/gun_controller.h"
#include "runner/movement/simple_player_mover.h"
#include "runner/movement/swerve_input.h"
#include "runner/movement/swerve_input_gesture.h"

namespace Piecemeal {

// Inside this class the plain name Runner means Zuvel::Runner, so the namespace of the steering
// types is spelled from Piecemeal.
void Zuvel::Runner::RunnerInstaller::InstallBindings(Container& container) {
  using namespace Piecemeal::Runner::Input;
  container.BindWithHooks<SwerveInput>();
  container.BindFromParents<SwerveInputMovement>();
  container.BindWithHooks<SwerveInputGesture>();
  container.BindFromParents<SwerveInputMovementGesture>();
  container.BindFromHierarchy<ArcadeIdle::Player::IPlayerMover>();
  // These are all four signals of RunnerSignals; the bonus camera, the money bank and the bonus
  // roll subscribe to some of them.
  container.DeclareSignals<RunnerSignals::StartRunSignal, RunnerSignals::BonusReachedSignal,
                           RunnerSignals::BonusCompleteSignal, RunnerSignals::StopRunSignal>();
}

void Runner::BodyPart::BodyPartsRunInstaller::InstallBindings(Container& container) {
  container.BindFromHierarchy<Player::BodyPartsController>();
  // PlayerBonusCharacterRoll injects the body, armour, gun and mover bound in this method.
  container.BindFromHierarchy<Drennix::Player::ArmorController>();
  container.BindFromHierarchy<Drennix::Player::GunController>();
  container.BindFromHierarchy<Marvesk::Runner::SimplePlayerMover>();
  container.BindFromHierarchy<Level::BonusBlocksController>();
}

void Project::Scripts::CommonManagers::SmallLevelInstaller::InstallBindings(Container& container) {
  container.BindFromHierarchy<LevelManagerSmall>();
}

}  // namespace Piecemeal
