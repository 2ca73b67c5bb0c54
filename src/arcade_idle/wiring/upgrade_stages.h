#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace Piecemeal::ArcadeIdle::Helper {
class TweenAnimation;
}

namespace Piecemeal::ArcadeIdle::Wiring {

/// The parts that a building gains from its second level on. Wire an upgradeable's `OnUpgrade` to `Grow`
/// and its `OnRestore` to `Show`.
class UpgradeStages : public Component {
 public:
  static void Describe(Type<UpgradeStages>& type);

  std::vector<Ref<SceneObject>> stages;
  Ref<Helper::TweenAnimation> reveal;

  void Show(int level) { ShowUpTo(level, false); }
  /// Like `Show`, with the reveal played on what is new.
  void Grow(int level) { ShowUpTo(level, true); }

 private:
  void OnWake() override { Show(1); }
  void ShowUpTo(int level, bool animated);
};

}  // namespace Piecemeal::ArcadeIdle::Wiring
