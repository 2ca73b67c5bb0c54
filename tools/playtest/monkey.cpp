#include "playtest/monkey.h"

#include <algorithm>
#include <array>

#include "engine/core/time.h"
#include "engine/device/screen.h"

namespace Piecemeal::Playtest {
namespace {

constexpr float kLongestGesture = 0.8f;
constexpr int kMostStrokes = 4;

enum class Whim { Tap, Drag, Rest, LoseFocus, SwitchNetwork };

/// Listed as often as they should happen.
constexpr std::array kWhims{Whim::Tap,  Whim::Tap,  Whim::Tap,       Whim::Tap,
                            Whim::Tap,  Whim::Tap,  Whim::Drag,      Whim::Drag,
                            Whim::Drag, Whim::Rest, Whim::LoseFocus, Whim::SwitchNetwork};
/// Mostly online, or the game would spend its time waiting for the network.
constexpr float kOnlineShare = 0.75f;

}  // namespace

void PlayAtRandom(Driver& driver, RandomSource& random, float seconds) {
  const double end = Time::Now(Clock::Real) + seconds;
  const auto left = [end] { return static_cast<float>(end - Time::Now(Clock::Real)); };
  const auto moment = [&] { return std::max(std::min(random.Range(0, kLongestGesture), left()), 0.f); };
  const auto anywhere = [&] {
    return Vector2{random.Value(), random.Value()} * Vector2(Screen::Current().size);
  };

  while (left() > 0) {
    switch (kWhims.at(static_cast<size_t>(random.Between(0, kWhims.size() - 1)))) {
      case Whim::Tap: driver.Tap(anywhere()); break;
      case Whim::Drag:
        // The finger stays down, so that whatever comes next also happens in the middle of a drag.
        driver.Press(anywhere());
        for (int strokes = random.Between(1, kMostStrokes); strokes > 0; --strokes) {
          const Vector2 point = anywhere();
          driver.Move(point, moment());
        }
        break;
      case Whim::Rest: driver.Wait(moment()); break;
      case Whim::LoseFocus:
        driver.SetFocus(false);
        driver.Wait(moment());
        driver.SetFocus(true);
        break;
      case Whim::SwitchNetwork: driver.SetOnline(random.Value() < kOnlineShare); break;
    }
  }
  driver.SetOnline(true);
  driver.Release();
}

}  // namespace Piecemeal::Playtest
