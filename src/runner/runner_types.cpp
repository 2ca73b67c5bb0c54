/*
 * Hands the type registry the list of runner types, grouped under the folder that each header
 * comes from. The types go in as template arguments, which is why their headers are included here
 * rather than forward declarations. One header can bring several types: gates.h alone supplies
 * three components and the GateData asset. Namespaces do not follow the folders, so look for a
 * type by its header and not by its qualified name.
 */
#include "runner/runner_types.h"

#include "engine/core/fields/type_registry.h"
#include "runner/body/body_parts_controller.h"
#include "runner/body/player_animation_runner.h"
#include "runner/body/player_body_parts_visual.h"
#include "runner/body/player_scrap_animation.h"
#include "runner/body/unit_body_part.h"
#include "runner/body/unit_part.h"
#include "runner/bonus/add_resource_on_cross.h"
#include "runner/bonus/bonus_block.h"
#include "runner/bonus/bonus_blocks_controller.h"
#include "runner/bonus/bonus_money_bank.h"
#include "runner/bonus/bonus_triggers.h"
#include "runner/bonus/breakable.h"
#include "runner/bonus/player_bonus_character_roll.h"
#include "runner/flow/camera_runner_controller.h"
#include "runner/flow/confetti_manager.h"
#include "runner/flow/debug_start_run.h"
#include "runner/flow/level_manager_small.h"
#include "runner/flow/runner_installers.h"
#include "runner/gear/armor_controller.h"
#include "runner/gear/bullet.h"
#include "runner/gear/bullet_damageable.h"
#include "runner/gear/gun_controller.h"
#include "runner/movement/simple_player_mover.h"
#include "runner/movement/swerve_input.h"
#include "runner/movement/swerve_input_gesture.h"
#include "runner/track/body_part_obstacle.h"
#include "runner/track/collectible_parts.h"
#include "runner/track/gates.h"
#include "runner/track/hammer.h"
#include "runner/track/moving_props.h"
#include "runner/track/random_placement_x.h"
#include "runner/wiring/hide_on_level_start.h"
#include "runner/wiring/shrink_when_passed.h"

namespace Piecemeal {

// A new component or asset needs both its include above and its name in the group for its folder.
// Concrete classes are listed, not the bases they share: SidewaysMover has a pure virtual
// MoveFactor and cannot be created, so only SwerveInputMovement and SwerveInputMovementGesture
// stand under movement. SwerveInput and SwerveInputGesture are left out as well, being services
// that are injected into those two and not components placed on an object.
void RegisterRunnerTypes(TypeRegistry& types) {
  // body
  types.Add<Runner::BodyPart::Player::BodyPartsController, Zuvel::Runner::PlayerAnimationRunner,
            Runner::BodyPart::Player::PlayerBodyPartsVisual, Drennix::Player::PlayerScrapAnimation,
            Runner::BodyPart::Player::UnitBodyPart, Runner::BodyPart::Player::UnitPart>();
  // bonus
  types.Add<Drennix::Player::AddResourceOnCross, Runner::Level::BonusBlock, Runner::Level::FinalBlock,
            Runner::Level::BonusBlocksController, Drennix::Global::BonusMoneyBank,
            Runner::Trigger::LevelEndTrigger, Runner::Trigger::BonusCompleteTrigger, Runner::Level::Breakable,
            Zuvel::Runner::BreakableSensor, Drennix::Player::PlayerBonusCharacterRoll>();
  // flow
  types.Add<Marvesk::Runner::CameraRunnerController, Project::Scripts::Managers::ConfettiManager,
            Zuvel::Runner::Debug_StartRun, Project::Scripts::CommonManagers::LevelManagerSmall,
            Zuvel::Runner::RunnerInstaller, Runner::BodyPart::BodyPartsRunInstaller,
            Project::Scripts::CommonManagers::SmallLevelInstaller>();
  // gear
  types.Add<Drennix::Player::ArmorController, Drennix::Player::Bullet, Drennix::Player::BulletDamageable,
            Drennix::Player::GunController>();
  // movement
  types.Add<Marvesk::Runner::SimplePlayerMover, Zuvel::Runner::SwerveInputMovement,
            Runner::Input::SwerveInputMovementGesture>();
  // track
  types.Add<Runner::BodyPart::Obstacle::BodyPartObstacle, Runner::BodyPart::Triggers::CollectibleParts,
            Runner::Trigger::GateSelection, Runner::Player::ModifierViewer, Zuvel::Runner::GateData,
            Zuvel::Runner::GateDataLoader, Runner::BodyPart::Obstacle::Hammer, Runner::Core::HammerDrop,
            Runner::Core::MoveLocalLoop, Runner::Core::PendulumMotion, Runner::Level::RandomPlacementX>();
  // wiring
  types.Add<Zuvel::Runner::HideOnLevelStart, Zuvel::Runner::ShrinkWhenPassed>();
}

}  // namespace Piecemeal
