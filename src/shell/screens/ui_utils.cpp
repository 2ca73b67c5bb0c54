#include "shell/screens/ui_utils.h"

#include <fmt/core.h>

#include "shell/helpers/arcade_idle_helper.h"

namespace Piecemeal::Zuvel {

Routine UIUtils::IncrementScore(int from, int to, float duration, std::function<void(int)> onUpdate,
                                std::function<void()> onComplete) const {
  for (float elapsed = 0; elapsed < duration; elapsed += Time::Delta()) {
    onUpdate(ToInt(Lerp(static_cast<float>(from), static_cast<float>(to), elapsed / duration)));
    co_await NextFrame();
  }
  onUpdate(to);
  if (onComplete) onComplete();
}

std::string UIUtils::MakeKmb(int num) const { return ArcadeIdleHelper::ToFormattedTextValue(num); }

std::string UIUtils::FormatTime(int timeInSeconds) const {
  return fmt::format("{:02}m {:02}s", timeInSeconds / 60 % 60, timeInSeconds % 60);
}

}  // namespace Piecemeal::Zuvel
