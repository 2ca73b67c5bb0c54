/*
 * Sells levels for a resource in the player's storage, at prices read from a cost table by level.
 * A caller asks HasPrice, then CanBuy, and only then Buy, whose callback carries out what was
 * bought. Storage updates are passed on as onCurrencyChange.
 */
#include "arcade_idle/world/stats/currency_providers.h"

#include "arcade_idle/exchange/wallet/player_storage.h"
#include "arcade_idle/world/economy/cost_data.h"
#include "engine/graphics/sprite.h"

namespace Piecemeal::ArcadeIdle::CurrencyProvider {

void CurrencyProviderData::Describe(Type<CurrencyProviderData>& type) {
  type.MenuEntry("Zuvel/CurrencyProvider")
      .Field("id", &CurrencyProviderData::id)
      .Field("currencySprite", &CurrencyProviderData::currencySprite);
}

void CurrencyProviderBase::Describe(Type<CurrencyProviderBase>& type) {
  type.Field("onCurrencyChange", &CurrencyProviderBase::onCurrencyChange);
}

void ResourceCurrencyProvider::Describe(Type<ResourceCurrencyProvider>& type) {
  using Self = ResourceCurrencyProvider;
  type.Base<CurrencyProviderBase>()
      .Inject(&Self::_playerStorage)
      .Required("costData", &Self::costData)
      .Required("resourceCurrency", &Self::resourceCurrency)
      .Field("currencyProviderData", &Self::currencyProviderData);
}

void ResourceCurrencyProvider::OnEnabled() {
  _playerStorage->OnResourceUpdated.Add(WhileEnabled(), [this] { onCurrencyChange.Fire(); });
}

Ref<Sprite> ResourceCurrencyProvider::GetCostSprite() const { return resourceCurrency->unitPreviewSprite; }

std::string ResourceCurrencyProvider::GetCostString(int level) const {
  return ToText(costData->GetCostOfLevel(level));
}

bool ResourceCurrencyProvider::CanBuy(int level) const {
  const Resource::ResourceMap& held = _playerStorage->Resources();
  // A resource that is not held fails here even at a price of 0, and its amount is not asked for.
  // Holding exactly the price is enough: 50 buys a level that costs 50.
  return held.Contains(resourceCurrency) &&
         held.AmountOf(resourceCurrency) >= costData->GetCostOfLevel(level);
}

void ResourceCurrencyProvider::Buy(int level, std::function<void()> onComplete) {
  // Payment comes first, so the callback runs with the price already taken; an empty callback is
  // allowed.
  _playerStorage->ReduceResourceBy(resourceCurrency, costData->GetCostOfLevel(level));
  if (onComplete) onComplete();
}

bool ResourceCurrencyProvider::HasPrice(int level) const { return costData->Prices(level); }

}  // namespace Piecemeal::ArcadeIdle::CurrencyProvider
