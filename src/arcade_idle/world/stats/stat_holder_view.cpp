/*
 * Connects a stat, a currency provider and a row of widgets. A click pays through the provider,
 * the provider's callback upgrades the stat, and the stat's OnUpdate redraws the row at the new
 * level and price. A currency change alone touches only the button.
 */
#include "arcade_idle/world/stats/stat_holder_view.h"

#include "arcade_idle/world/stats/currency_providers.h"
#include "arcade_idle/world/stats/stat.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace Piecemeal::ArcadeIdle::Stats {

void StatHolderView::Describe(Type<StatHolderView>& type) {
  using Self = StatHolderView;
  type.Required("stat", &Self::stat)
      .Required("statImage", &Self::statImage)
      .Required("statNameText", &Self::statNameText)
      .Required("statLevelText", &Self::statLevelText)
      .Required("upgradeCurrencyImage", &Self::upgradeCurrencyImage)
      .Required("upgradeText", &Self::upgradeText)
      .Required("upgradeButton", &Self::upgradeButton)
      .Required("currencyProvider", &Self::currencyProvider)
      .Operation("UpdateView", &Self::UpdateView)
      .Operation("UpdateButtonState", &Self::UpdateButtonState);
}

void StatHolderView::OnEnabled() {
  upgradeButton->onClick.Add(WhileEnabled(), [this] { BuyLevel(); });
  currencyProvider->onCurrencyChange.Add(WhileEnabled(), [this] { UpdateButtonState(); });
  // The stat's record may load after the row has started, and the wallet changes while the shop is shut.
  stat->OnUpdate.Add(WhileEnabled(), [this] { UpdateView(); });
  // Updates are heard only while enabled, so a row that comes back must catch up with what it
  // missed.
  UpdateView();
}

int StatHolderView::CurrentLevel() const { return stat->GetLevel(); }

bool StatHolderView::IsForSale() const {
  // GetCostString and CanBuy are asked only once this holds, as the prices may end before the
  // stat's top level.
  return stat->CanUpgrade() && currencyProvider->HasPrice(CurrentLevel());
}

void StatHolderView::UpdateView() {
  statImage->sprite = stat->statPreview;
  statNameText->SetText(stat->Name());
  statLevelText->SetText("Lvl " + ToText(CurrentLevel()));
  upgradeCurrencyImage->sprite = currencyProvider->GetCostSprite();
  upgradeCurrencyImage->object().SetActive(IsForSale());
  upgradeText->SetText(IsForSale() ? currencyProvider->GetCostString(CurrentLevel()) : "MAX");
  UpdateButtonState();
}

void StatHolderView::UpdateButtonState() {
  upgradeButton->SetInteractable(IsForSale() && currencyProvider->CanBuy(CurrentLevel()));
}

void StatHolderView::BuyLevel() {
  // A stat at level 3 pays the price listed for 3 and becomes 4. CanBuy is not asked here; the
  // button's state stands for it. The callback holds its own reference to the stat and none to the
  // row.
  currencyProvider->Buy(CurrentLevel(), [bought = stat] { bought->Upgrade(); });
}

}  // namespace Piecemeal::ArcadeIdle::Stats
