#pragma once

#include "arcade_idle/exchange/stations/machine_animation_base.h"
#include "arcade_idle/exchange/stations/resource_trigger_base.h"

namespace Piecemeal::ArcadeIdle::MoveAnimations {
class MoveDynamicBase;
}

namespace Piecemeal::ArcadeIdle::Player {
class PlayerStorageDynamic;
}

namespace Piecemeal::ArcadeIdle::Trigger {

/// Takes all it can at once, also from a walking player, and gives back as much of another kind.
class ResourceTriggerConverter : public ResourceTriggerBase {
 public:
  static void Describe(Type<ResourceTriggerConverter>& type);

  Ref<MoveAnimations::MoveDynamicBase> moveAnimation;  ///< The flight of converted units.
  Ref<Resource::ResourceData> convertTo;
  Ref<Project::Scripts::Project::Generic::MachineAnimationBase> machineAnimation;  ///< May be absent.
  Event<> onConversionComplete;

  /// Goods that were still in the machine when the game ended are paid out at the next visit.
  void OnPlayerEnter(Ref<Player::PlayerStorage> storage) override;
  /// Runs for each unit that lands.
  void ResourcesReceived();
  /// Pays out all that was received since the last time, in at most ten units.
  void SendConvertedResources();

 private:
  Ref<Player::PlayerStorageDynamic> _playerStorageDynamic;
  bool _isConverting = false;
};

}  // namespace Piecemeal::ArcadeIdle::Trigger
