/*
 * Turns a player's actions into input events followed by engine steps of fixed length. They all
 * run their frames through `RunFrame`, which measures each one when stats are wanted and then
 * calls `afterFrame`. `WaitUntil` counts frames and not real time, so a slow machine gets the same
 * number of steps. `Click` waits for a named object to settle and taps its middle.
 */
#include "playtest/driver.h"

#include <algorithm>
#include <ctime>

#include "engine/graphics/display.h"
#include "engine/input/input_queue.h"
#include "engine/scene/scenes.h"
#include "engine/ui/ui.h"
#include "playtest/allocations.h"
#include "playtest/script_line.h"

namespace Piecemeal::Playtest {
namespace {

constexpr float kLongestEntrance = 2;
constexpr float kRestingPixels = 1;
/// The share of its size by which a button may grow in a second, as one that pulses does.
constexpr float kRestingGrowth = 1;

/// What grows out of a point hardly moves at first, so its size is watched too.
bool IsAtRest(const ScreenRectangle& before, const ScreenRectangle& now, int framesPerSecond) {
  // At 60 frames per second, a button 120 pixels from corner to corner must change by less than 2
  // pixels a frame, as 2 * 60 = 120.
  const float size = glm::distance(now.min, now.max);
  const float growth = std::abs(size - glm::distance(before.min, before.max));
  return glm::distance(before.Middle(), now.Middle()) < kRestingPixels &&
         growth * static_cast<float>(framesPerSecond) < size * kRestingGrowth;
}

class Stopwatch {
 public:
  explicit Stopwatch(clockid_t clock) : _clock(clock), _start(Now()) {}

  double Seconds() const { return Now() - _start; }

 private:
  double Now() const {
    timespec time{};
    clock_gettime(_clock, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * 1e-9;
  }

  clockid_t _clock;
  double _start;
};

}  // namespace

void Driver::RunFrame() {
  const Ref<Scene> scene = Scenes::Active();
  const size_t allocations = AllocationCount();
  const Stopwatch mainThread(CLOCK_THREAD_CPUTIME_ID);
  const Stopwatch allThreads(CLOCK_PROCESS_CPUTIME_ID);
  const Stopwatch wall(CLOCK_MONOTONIC);

  _engine.Step(1.0 / _framesPerSecond);
  // Read before `Finish`, so that the display's finishing counts towards `whole` but not towards
  // this figure.
  const double simulation = wall.Seconds() - _engine.DrawSeconds();
  Display* display = Display::Current();
  if (display) display->Finish();
  if (stats) {
    stats->Add({.simulation = simulation,
                .whole = wall.Seconds(),
                .mainThread = mainThread.Seconds(),
                .allThreads = allThreads.Seconds(),
                .drawCalls = display ? display->DrawCalls() : 0,
                .allocations = AllocationCount() - allocations,
                .changedScene = scene.Get() != &Scenes::Active()});
  }

  if (afterFrame) afterFrame();
}

void Driver::Wait(float seconds) {
  WaitUntil([] { return false; }, seconds);
}

bool Driver::WaitUntil(const std::function<bool()>& condition, float seconds) {
  // The condition is asked once more after the last frame; with 0 seconds it is asked once and no
  // frame runs.
  for (int left = FramesIn(seconds); !condition(); --left) {
    if (left == 0) return false;
    RunFrame();
  }
  return true;
}

int Driver::FramesIn(float seconds) const {
  return RoundToInt(seconds * static_cast<float>(_framesPerSecond));
}

void Driver::Press(const Vector2& point) {
  if (Input::PointerHeld()) Release();
  _finger = point;
  InputQueue::Current().Press(point);
  RunFrame();
}

void Driver::Move(const Vector2& point, float seconds) {
  const Vector2 start = std::exchange(_finger, point);
  const int frames = std::max(FramesIn(seconds), 1);
  // Counting from 1 makes the last step land on `point`, even when there is only one.
  for (int frame = 1; frame <= frames; ++frame) {
    InputQueue::Current().Move(Lerp(start, point, static_cast<float>(frame) / static_cast<float>(frames)));
    RunFrame();
  }
}

void Driver::Release() {
  InputQueue::Current().Release();
  RunFrame();
}

void Driver::Tap(const Vector2& point) {
  Press(point);
  Release();
}

void Driver::Click(std::string_view name) {
  std::optional<ScreenRectangle> place;
  const auto hasComeToRest = [&] {
    // The first call has no earlier place to compare with, so at least one frame runs before the
    // tap.
    const std::optional<ScreenRectangle> before = std::exchange(place, Ui::FindVisible(name));
    return before && place && IsAtRest(*before, *place, _framesPerSecond) && Ui::IsOver(place->Middle());
  };
  // An object that is visible but still moving after 2 seconds is tapped where it was last seen;
  // only one not visible at the last look raises the error.
  WaitUntil(hasComeToRest, kLongestEntrance);
  if (!place) throw ScriptError("no UI object of that name is visible");
  Tap(place->Middle());
}

}  // namespace Piecemeal::Playtest
