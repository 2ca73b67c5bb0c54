#pragma once

#include "engine/scene/component.h"

namespace Piecemeal {
class Button;
class Image;
class Text;
}  // namespace Piecemeal

namespace Piecemeal::ArcadeIdle::CurrencyProvider {
class CurrencyProviderBase;
}

namespace Piecemeal::ArcadeIdle::Stats {

class Stat;

/// A shop row that shows a stat and sells its next level, at the price of the level that it has.
/// At the stat's top level, or the end of the prices, it shows "MAX" and sells no more.
class StatHolderView : public Component {
 public:
  static void Describe(Type<StatHolderView>& type);

  Ref<Stat> stat;
  Ref<Image> statImage;
  Ref<Text> statNameText;
  Ref<Text> statLevelText;
  Ref<Image> upgradeCurrencyImage;
  Ref<Text> upgradeText;
  Ref<Button> upgradeButton;
  Ref<CurrencyProvider::CurrencyProviderBase> currencyProvider;

  int CurrentLevel() const;
  void UpdateView();
  void UpdateButtonState();

 private:
  void OnEnabled() override;
  void Start() override { UpdateView(); }
  bool IsForSale() const;
  void BuyLevel();
};

}  // namespace Piecemeal::ArcadeIdle::Stats
