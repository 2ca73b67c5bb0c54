#include "arcade_idle/arcade_idle_types.h"

#include "arcade_idle/exchange/flights/collectible_spreader.h"
#include "arcade_idle/exchange/flights/follow_xz.h"
#include "arcade_idle/exchange/flights/move_dynamic.h"
#include "arcade_idle/exchange/flights/move_static.h"
#include "arcade_idle/exchange/flights/tween_animation.h"
#include "arcade_idle/exchange/saving/collect_resource_trigger_entity.h"
#include "arcade_idle/exchange/saving/level_saver.h"
#include "arcade_idle/exchange/saving/pick_up_thrower.h"
#include "arcade_idle/exchange/saving/resource_trigger_entity.h"
#include "arcade_idle/exchange/saving/timer_entity_saver.h"
#include "arcade_idle/exchange/stacks/linear_stack.h"
#include "arcade_idle/exchange/stacks/player_storage_dynamic_stack.h"
#include "arcade_idle/exchange/stacks/stack_modules.h"
#include "arcade_idle/exchange/stations/collect_resource_trigger.h"
#include "arcade_idle/exchange/stations/instant_triggers.h"
#include "arcade_idle/exchange/stations/machine_animation_base.h"
#include "arcade_idle/exchange/stations/resource_trigger_base.h"
#include "arcade_idle/exchange/stations/resource_trigger_converter.h"
#include "arcade_idle/exchange/stations/resource_trigger_sink.h"
#include "arcade_idle/exchange/stations/resource_trigger_views.h"
#include "arcade_idle/exchange/stations/trigger_base.h"
#include "arcade_idle/exchange/stations/waiting_triggers.h"
#include "arcade_idle/exchange/wallet/player_storage.h"
#include "arcade_idle/exchange/wallet/player_storage_dynamic.h"
#include "arcade_idle/exchange/wallet/resource_data.h"
#include "arcade_idle/exchange/wallet/resource_storage_base.h"
#include "arcade_idle/player/floating/floating_image_text.h"
#include "arcade_idle/player/floating/floating_item.h"
#include "arcade_idle/player/hud/auto_hide_after.h"
#include "arcade_idle/player/hud/force_sibling_index.h"
#include "arcade_idle/player/hud/indicator.h"
#include "arcade_idle/player/hud/interaction_ui.h"
#include "arcade_idle/player/hud/look_at_cam.h"
#include "arcade_idle/player/hud/player_interaction_button.h"
#include "arcade_idle/player/hud/storage_ui.h"
#include "arcade_idle/player/movement/item_holder_base.h"
#include "arcade_idle/player/movement/player_animation.h"
#include "arcade_idle/player/movement/player_effects.h"
#include "arcade_idle/player/movement/player_input.h"
#include "arcade_idle/player/movement/player_mover.h"
#include "arcade_idle/player/sensors/player_sensor_resource.h"
#include "arcade_idle/player/sensors/player_sensor_trigger.h"
#include "arcade_idle/player/sensors/player_tile_sensor.h"
#include "arcade_idle/wiring/checkpoint_goal.h"
#include "arcade_idle/wiring/giveaway.h"
#include "arcade_idle/wiring/harvester.h"
#include "arcade_idle/wiring/held_heap.h"
#include "arcade_idle/wiring/item_reward.h"
#include "arcade_idle/wiring/level_finish.h"
#include "arcade_idle/wiring/upgrade_stages.h"
#include "arcade_idle/world/checkpoints/camera_fly_to.h"
#include "arcade_idle/world/checkpoints/checkpoint.h"
#include "arcade_idle/world/checkpoints/checkpoint_controller.h"
#include "arcade_idle/world/checkpoints/checkpoint_presenters.h"
#include "arcade_idle/world/checkpoints/checkpoints_event_sender.h"
#include "arcade_idle/world/checkpoints/trigger_checkpoint.h"
#include "arcade_idle/world/economy/cost_calculators.h"
#include "arcade_idle/world/economy/cost_data.h"
#include "arcade_idle/world/economy/demo_upgrade_button.h"
#include "arcade_idle/world/land/land_block.h"
#include "arcade_idle/world/land/land_manager.h"
#include "arcade_idle/world/level/big_level_installer.h"
#include "arcade_idle/world/level/interruption_manager.h"
#include "arcade_idle/world/level/level_manager.h"
#include "arcade_idle/world/level/no_internet_blocker.h"
#include "arcade_idle/world/machines/converter_animation.h"
#include "arcade_idle/world/machines/resource_converter.h"
#include "arcade_idle/world/plants/plant_resource_data.h"
#include "arcade_idle/world/plants/resource_growable.h"
#include "arcade_idle/world/props/bounce_animation.h"
#include "arcade_idle/world/props/followers.h"
#include "arcade_idle/world/props/force_effector.h"
#include "arcade_idle/world/props/look_at_camera.h"
#include "arcade_idle/world/props/trigger_satisfy_path_update.h"
#include "arcade_idle/world/props/visibility_group_manager.h"
#include "arcade_idle/world/prototype/camera_controller.h"
#include "arcade_idle/world/prototype/prototype_resource_data.h"
#include "arcade_idle/world/shop/item_data.h"
#include "arcade_idle/world/shop/item_holder.h"
#include "arcade_idle/world/shop/item_holder_controller.h"
#include "arcade_idle/world/stats/currency_providers.h"
#include "arcade_idle/world/stats/stat.h"
#include "arcade_idle/world/stats/stat_holder_view.h"
#include "arcade_idle/world/stats/stats_holder.h"
#include "arcade_idle/world/tiles/tile_base.h"
#include "arcade_idle/world/tiles/tile_convertible_base.h"
#include "arcade_idle/world/unlocks/triggered_unlockable.h"
#include "arcade_idle/world/unlocks/triggered_upgradeable.h"
#include "engine/core/fields/type_registry.h"

namespace Piecemeal {

void RegisterArcadeIdleTypes(TypeRegistry& types) {
  using namespace ArcadeIdle;
  // exchange/flights
  types
      .Add<Helper::CollectibleSpreader, Helper::FollowXZ, MoveAnimations::MoveDynamicBase,
           MoveAnimations::MoveDynamicSpread, MoveAnimations::MoveStaticBase, MoveAnimations::MoveStaticCurve,
           Helper::TweenAnimationJumpAndSettle, Helper::ScaleAnimation, Helper::ScaleLoop>();
  // exchange/saving
  types.Add<Generic::CollectResourceTriggerEntity, Generic::CollectResourceTriggerEntitySaver,
            Generic::GiveawayEntitySaver, Global::LevelSaver, Generic::ResourceTriggerEntity,
            Generic::ResourceTriggerEntitySaver, Global::TimerEntitySaver>();
  // exchange/stacks
  types.Add<Player::LinearStack, Player::PlayerStorageDynamicStack, Player::LinearStackModule,
            Player::MultiStackModule>();
  // exchange/stations
  types.Add<Trigger::CollectResourceTrigger, Trigger::TriggerInstantSatisfy, Trigger::ResourceTriggerInstant,
            Trigger::ResourceTriggerSource, Project::Scripts::Project::Generic::MachineAnimationBase,
            Trigger::ResourceTriggerBase, Trigger::ResourceTriggerConverter, Trigger::ResourceTriggerSink,
            Trigger::ResourceCountView, Trigger::ResourceFillerView, Trigger::TriggerBase,
            Trigger::ResourceTriggerTimed, Trigger::TriggerBaseDelayed, Trigger::ShopOpenTrigger>();
  // exchange/wallet
  types.Add<Player::PlayerStorage, Player::PlayerStorageDynamic, Resource::ResourceData,
            Resource::ResourceStorageBase, Resource::ResourcesEntitySaver>();
  // player/floating
  types.Add<Piecemeal::UI::Floating::FloatingImageText, Piecemeal::UI::Floating::FloatingImageTextSpawner,
            Piecemeal::UI::Floating::FloatingImageTextInstaller, Piecemeal::UI::Floating::FloatingItem>();
  // player/hud
  types.Add<ArcadeIdle::UI::AutoHideAfter, Helpers::ForceSiblingIndex, HUD::PlayerHud, HUD::Indicator,
            Player::CalloutUI, Player::InteractionUI, General::LookAtCam, Helpers::PlayerInteractionButton,
            Player::ResourcePanelUI, Player::StorageUIBase>();
  // player/movement
  types.Add<Player::ItemHolderBase, Player::PlayerAnimationSet, Player::PlayerAnimation,
            Player::PlayerEffects, Player::PlayerInput, Player::PlayerMover>();
  // player/sensors
  types.Add<Player::PlayerSensorResource, Player::PlayerSensorTrigger, Player::PlayerTileSensor>();
  // wiring
  types.Add<Wiring::CheckpointGoal, Wiring::Giveaway, Wiring::Harvester, Wiring::HeldHeap, Wiring::ItemReward,
            Wiring::LevelFinish, Wiring::UpgradeStages>();
  // world/checkpoints
  types.Add<Checkpoint::CameraCheckpointController, Checkpoint::Checkpoint, Checkpoint::CheckpointController,
            Checkpoint::CheckpointEntitySaver, Checkpoint::CheckpointsBehaviorBase,
            Checkpoint::CheckpointPresenterBase, Checkpoint::CheckpointPresenterIndicator,
            Checkpoint::CheckpointPresenterView, Checkpoint::CheckpointPresenterLog,
            Global::CheckpointsEventSender, Checkpoint::TriggerCheckpoint>();
  // world/economy
  types.Add<Marvesk::Economy::CostCalculatorExponential, Marvesk::Economy::CostCalculatorSoftStart,
            Marvesk::Economy::CostCalculatorRelativeLinear, Marvesk::Economy::CostCalculatorRelativeHyper,
            Marvesk::Economy::CostCalculateRound, Marvesk::Economy::CostData,
            Marvesk::Economy::DemoUpgradeButton>();
  // world/land
  types.Add<Land::LandItem, Land::LandBlock, Land::LandManager>();
  // world/level
  types.Add<Project::Scripts::CommonManagers::BigLevelInstaller, Global::InterruptionManager,
            Global::LevelManager, Global::NoInternetBlocker>();
  // world/machines
  types.Add<Project::Scripts::Project::Generic::ConverterAnimation, Colony::ResourceConverter,
            Global::FoodConverter>();
  // world/plants
  types.Add<Resource::ResourceVisualData, Resource::PlantResourceData, Resource::ResourceBase,
            Resource::ResourceGrowable, Resource::ResourceRevivable>();
  // world/props
  types.Add<Ostrevan::Generic::BounceAnimation, Quensal::Global::FollowBone, Pombrey::Global::Follower,
            Pombrey::Global::ForceEffector, Project::Scripts::Project::Generic::LookAtCamera,
            Pombrey::Global::TriggerSatisfyPathUpdate, Global::VisibilityGroupManager>();
  // world/prototype
  types.Add<Selvoth::Generic::CameraController, Selvoth::Resource::ResourceVisualData,
            Selvoth::Resource::ResourceData>();
  // world/shop
  types.Add<Shop::ItemData, Shop::ItemHolder, Shop::ItemHolderController, Shop::ItemsEntitySaver>();
  // world/stats
  types.Add<CurrencyProvider::CurrencyProviderData, CurrencyProvider::ResourceCurrencyProvider, Stats::Stat,
            Stats::StatHolderView, Stats::StatsHolder, Stats::StatsHolderSaver>();
  // world/tiles
  types.Add<Tile::TileBase, Tile::ResourceCluster, Tile::TileConvertibleBase, Tile::TileEntitySaver>();
  // world/unlocks
  types.Add<Trigger::TriggeredUnlockable, Trigger::TriggeredUpgradeable,
            Trigger::UpgradeableTriggerEntitySaver>();
}

}  // namespace Piecemeal
