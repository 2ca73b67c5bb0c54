#pragma once

#include <functional>
#include <string>

#include "engine/scene/component.h"

namespace Piecemeal {
class Sprite;
}

namespace Piecemeal::ArcadeIdle::Player {
class PlayerStorage;
}

namespace Piecemeal::ArcadeIdle::Resource {
class ResourceData;
}

namespace Piecemeal::Marvesk::Economy {
class CostData;
}

namespace Piecemeal::ArcadeIdle::CurrencyProvider {

/// Identifies a way to pay.
class CurrencyProviderData : public Asset {
 public:
  static void Describe(Type<CurrencyProviderData>& type);

  int id = 0;
  Ref<Sprite> currencySprite;
};

/// Prices and sells the step from a level to the next.
class CurrencyProviderBase : public Component {
 public:
  static void Describe(Type<CurrencyProviderBase>& type);

  Event<> onCurrencyChange;  ///< What the player can afford may have changed.

  virtual Ref<CurrencyProviderData> GetCurrencyProvider() const = 0;
  virtual Ref<Sprite> GetCostSprite() const = 0;
  virtual std::string GetCostString(int level) const = 0;
  virtual bool CanBuy(int level) const = 0;
  /// Does not ask `CanBuy` itself.
  virtual void Buy(int level, std::function<void()> onComplete) = 0;
  /// Whether the three operations above may be asked about that level.
  virtual bool HasPrice(int /*level*/) const { return true; }
};

/// Takes its prices from a cost table and its payment out of the player's wallet.
class ResourceCurrencyProvider : public CurrencyProviderBase {
 public:
  static void Describe(Type<ResourceCurrencyProvider>& type);

  Ref<Marvesk::Economy::CostData> costData;
  Ref<Resource::ResourceData> resourceCurrency;
  Ref<CurrencyProviderData> currencyProviderData;

  Ref<CurrencyProviderData> GetCurrencyProvider() const override { return currencyProviderData; }
  Ref<Sprite> GetCostSprite() const override;
  std::string GetCostString(int level) const override;
  bool CanBuy(int level) const override;
  void Buy(int level, std::function<void()> onComplete) override;
  bool HasPrice(int level) const override;

 private:
  void OnEnabled() override;

  Ref<Player::PlayerStorage> _playerStorage;
};

}  // namespace Piecemeal::ArcadeIdle::CurrencyProvider
