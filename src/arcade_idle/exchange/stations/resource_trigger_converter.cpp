/*
 * Turns goods taken from the player into units of `convertTo`. Entering starts an instant send;
 * each landing leads through `ResourcesReceived`, and the machine's processing if there is one, to
 * `SendConvertedResources`. That empties the station and flies the yield back to the wallet
 * remembered on entry.
 */
#include "arcade_idle/exchange/stations/resource_trigger_converter.h"

#include <algorithm>

#include "arcade_idle/exchange/flights/move_dynamic.h"
#include "arcade_idle/exchange/wallet/player_storage_dynamic.h"

namespace Piecemeal::ArcadeIdle::Trigger {

void ResourceTriggerConverter::Describe(Type<ResourceTriggerConverter>& type) {
  using Self = ResourceTriggerConverter;
  type.Base<ResourceTriggerBase>()
      .Required("moveAnimation", &Self::moveAnimation)
      .Required("convertTo", &Self::convertTo)
      .Field("machineAnimation", &Self::machineAnimation)
      .Field("onConversionComplete", &Self::onConversionComplete);
}

void ResourceTriggerConverter::OnPlayerEnter(Ref<Player::PlayerStorage> storage) {
  if (_isConverting) return;
  ResourceTriggerBase::OnPlayerEnter(storage);
  const auto dynamic = storage.As<Player::PlayerStorageDynamic>();
  if (!dynamic) return;
  _playerStorageDynamic = dynamic;

  // With nothing to send, goods left from before still start a run; without those either, no
  // callback would come to clear `_isConverting`.
  const bool canSend = dynamic->CanSendResourceToTarget(this);
  if (!canSend && AvailableAmount() <= 0) return;
  // Set before the calls below, because without a machine `ResourcesReceived` pays out at once and
  // clears it again.
  _isConverting = true;
  if (canSend) dynamic->SendResourceToTargetInstant(this, [this] { ResourcesReceived(); });
  if (machineAnimation) machineAnimation->InputAnimation({});
  if (!canSend) ResourcesReceived();
}

void ResourceTriggerConverter::ResourcesReceived() {
  if (!machineAnimation) return SendConvertedResources();
  machineAnimation->ProcessAnimation([self = Ref(this)] {
    if (self) self->SendConvertedResources();
  });
}

void ResourceTriggerConverter::SendConvertedResources() {
  constexpr float kMostFlights = 10;
  _isConverting = false;
  if (machineAnimation) machineAnimation->OutputAnimation({});

  // Read before the requirement is refilled, which brings `AvailableAmount` back to 0. A later
  // landing that finds nothing new thus pays out no units.
  const float received = AvailableAmount();
  SetCurrentRequiredAmount(requiredAmount);
  if (received > 0) OnResourcesUsed.Fire();

  const int flights = CeilToInt(std::min(received, kMostFlights));
  Resource::Shares shares;
  // Above ten, units stand for more than one each: 37 received fly as 10 units that share the 37.
  if (received > kMostFlights) {
    const float held = _playerStorageDynamic->Resources().AmountOf(convertTo);
    shares = Resource::ShareOut(received, flights, std::max(held, received));
  }
  const Vector3 position = transform().Position();
  for (int left = flights; left > 0; --left) {
    _playerStorageDynamic->ReceiveUnit(*moveAnimation, convertTo->MakeUnit(position + kUp), convertTo,
                                       position, shares.Next(left));
  }
  onConversionComplete.Fire();
}

}  // namespace Piecemeal::ArcadeIdle::Trigger
