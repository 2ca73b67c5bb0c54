/*
 * Steps through a cost table one click at a time. `UpdateLabels` looks up and stores the price of
 * the following level, and the next click reports that stored price, so the two alternate.
 */
#include "arcade_idle/world/economy/demo_upgrade_button.h"

#include <fmt/core.h>

#include "arcade_idle/world/economy/cost_data.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/text.h"

namespace Piecemeal::Marvesk::Economy {

void DemoUpgradeButton::Describe(Type<DemoUpgradeButton>& type) {
  using Self = DemoUpgradeButton;
  type.Required("costData", &Self::costData)
      .Required("levelLabel", &Self::levelLabel)
      .Required("costLabel", &Self::costLabel)
      .Required("logLabel", &Self::logLabel)
      .Required("upgradeButton", &Self::upgradeButton);
}

void DemoUpgradeButton::OnEnabled() {
  upgradeButton->onClick.Add(WhileEnabled(), [this] { Upgrade(); });
}

void DemoUpgradeButton::Start() {
  // Cleared first, because `UpdateLabels` may write a message here.
  logLabel->SetText("");
  UpdateLabels();
}

void DemoUpgradeButton::Upgrade() {
  ++_currentLevel;
  // The stored price still belongs to the level just reached; `UpdateLabels` then replaces it, so
  // it has to come after this message.
  logLabel->SetText(fmt::format("Successful upgrade to level {} using cost {}", _currentLevel,
                                CeilToInt(_costOfNextLevel)));
  UpdateLabels();
}

void DemoUpgradeButton::UpdateLabels() {
  levelLabel->SetText("Level " + ToText(_currentLevel));
  // This check guards `GetCostOfLevel`, which throws for a missing level. With a table of 1 to 20,
  // reaching 20 looks for 21 and ends the demo.
  if (!costData->HasCostOfLevel(_currentLevel + 1)) {
    upgradeButton->object().SetActive(false);
    logLabel->SetText("Can't find the cost!");
    return;
  }
  _costOfNextLevel = costData->GetCostOfLevel(_currentLevel + 1);
  costLabel->SetText(ToText(_costOfNextLevel) + "Coins");
}

}  // namespace Piecemeal::Marvesk::Economy
