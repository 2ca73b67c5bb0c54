#pragma once

#include "arcade_idle/exchange/stations/resource_trigger_base.h"

namespace Piecemeal::ArcadeIdle::Player {
class PlayerStorageDynamic;
}

namespace Piecemeal::ArcadeIdle::Trigger {

class IResourceTriggerView;

/// Takes units from the player one after another until its requirement is met.
class ResourceTriggerSink : public ResourceTriggerBase {
 public:
  static void Describe(Type<ResourceTriggerSink>& type);

  /// What it does when satisfied.
  bool hideAfterSatisfy = true;
  bool resetTrigger = true;  ///< Refills the requirement; a one-time purchase must not.
  bool stopSinkAfterSatisfied = true;
  Ref<SceneObject> visual;  ///< Its model, which `Show` and `Hide` switch.
  Event<> OnViewUpdate;

  void Show() { SetShown(true); }
  void Hide() { SetShown(false); }
  float GetRequiredAmount(float startingRequired, int /*numTimes*/) const { return startingRequired; }

  void UpdateView() override;
  void OnPlayerEnter(Ref<Player::PlayerStorage> storage) override;
  void OnPlayerExit(Ref<Player::PlayerStorage> storage) override;
  void TriggerSatisfied() override;
  void Init() override;
  void StayPaid() override { resetTrigger = false; }
  void PostReceiveResource(Ref<Resource::ResourceData> resource, float amount) override;

 private:
  void SetShown(bool shown);

  Ref<Player::PlayerStorageDynamic> _playerStorageDynamic;
  bool _show = false;
  Ref<IResourceTriggerView> _view;
};

}  // namespace Piecemeal::ArcadeIdle::Trigger
