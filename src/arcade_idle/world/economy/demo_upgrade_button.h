#pragma once

#include "engine/scene/component.h"

namespace Piecemeal {
class Button;
class Text;
}  // namespace Piecemeal

namespace Piecemeal::Marvesk::Economy {

class CostData;

/// A screen for trying a cost table: each click takes the next level, free of charge.
class DemoUpgradeButton : public Component {
 public:
  static void Describe(Type<DemoUpgradeButton>& type);

  Ref<CostData> costData;
  Ref<Text> levelLabel;
  Ref<Text> costLabel;
  Ref<Text> logLabel;
  Ref<Button> upgradeButton;

 private:
  void OnEnabled() override;
  void Start() override;
  void Upgrade();
  void UpdateLabels();

  int _currentLevel = 0;
  float _costOfNextLevel = 0;
};

}  // namespace Piecemeal::Marvesk::Economy
