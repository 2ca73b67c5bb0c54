#pragma once

#include <functional>
#include <string>

#include "engine/scene/component.h"

namespace Piecemeal::Zuvel {

/// What the screens of a level share: counting up, and numbers as short texts.
class UIUtils : public Component {
 public:
  /// A routine for the caller to start. It reports a value each frame for `duration` seconds of game
  /// time, `from` first and exactly `to` last; `onComplete` may be empty.
  Routine IncrementScore(int from, int to, float duration, std::function<void(int)> onUpdate,
                         std::function<void()> onComplete = {}) const;

  /// "999", "1.5K", "2.5M".
  std::string MakeKmb(int num) const;
  /// "02m 05s"; whole hours are dropped.
  std::string FormatTime(int timeInSeconds) const;
};

}  // namespace Piecemeal::Zuvel
