#pragma once

#include "arcade_idle/exchange/stations/resource_trigger_base.h"

namespace Piecemeal {
class CanvasGroup;
class Image;
class View;
}  // namespace Piecemeal

// Stations that are satisfied by standing in them.
namespace Piecemeal::ArcadeIdle::Trigger {

/// Fires every `timeToFinish` seconds that the player spends inside; leaving only pauses the count.
class ResourceTriggerTimed : public ResourceTriggerBase {
 public:
  static void Describe(Type<ResourceTriggerTimed>& type);

  float timeToFinish = 1;
  Ref<Image> progressImg;

  void Init() override;

 private:
  void Update() override;

  float _currentTime = 0;
  float _progress = 0;
};

/// Fires once for each visit, when its filler is full; leaving empties it.
class TriggerBaseDelayed : public TriggerBase {
 public:
  static void Describe(Type<TriggerBaseDelayed>& type);

  float delay = 1;             ///< Seconds.
  Ref<CanvasGroup> fillPanel;  ///< Shown while it fills; may be absent.
  Ref<Image> filler;

  void SetDelay(float newDelay) { delay = newDelay; }
  void ResetTrigger();
  void OnPlayerEnter(Ref<Player::PlayerStorage> storage) override;
  void OnPlayerExit(Ref<Player::PlayerStorage> storage) override;

 protected:
  void Start() override { ResetTrigger(); }

 private:
  void Fill();
  void ShowPanel(bool shown) const;

  bool _inTrigger = false;
  float _currentTime = 0;
  Subscription _timerDisposable;
};

/// Opens the shop once it has filled, and closes it when the player leaves.
class ShopOpenTrigger : public TriggerBaseDelayed {
 public:
  static void Describe(Type<ShopOpenTrigger>& type);

  Ref<View> shopView;

  void OpenShopSignal();
  void CloseShopSignal();
  void OnPlayerExit(Ref<Player::PlayerStorage> storage) override;

 private:
  void OnEnabled() override;
};

}  // namespace Piecemeal::ArcadeIdle::Trigger
