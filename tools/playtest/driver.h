#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "engine/core/maths.h"
#include "engine/device/simulated_device.h"
#include "engine/runtime/engine.h"
#include "playtest/frame_stats.h"

namespace Piecemeal::Playtest {

/// Runs an engine on a fixed clock, and does to it only what a player can. Each action runs the frames that
/// the game needs to see it. Points are pixels from the bottom left.
class Driver {
 public:
  Driver(Engine& engine, SimulatedDevice& device, int framesPerSecond)
      : _engine(engine), _device(device), _framesPerSecond(framesPerSecond) {}

  void RunFrame();
  void Wait(float seconds);
  /// Asks `condition` now and after every frame; false when `seconds` pass first.
  bool WaitUntil(const std::function<bool()>& condition, float seconds);
  int FramesIn(float seconds) const;

  /// Lifts the finger first if it is down.
  void Press(const Vector2& point);
  /// Slides the finger evenly, for one frame at least.
  void Move(const Vector2& point, float seconds = 0);
  void Release();
  void Tap(const Vector2& point);
  /// Gives the UI object a moment to appear and come to rest; raises a `ScriptError` when it does not show.
  void Click(std::string_view name);

  void SetFocus(bool hasFocus) { _engine.SetFocus(hasFocus); }
  void SetOnline(bool online) { _device.SetOnline(online); }

  /// May raise, to end a run that has not started well.
  std::function<void()> afterFrame;
  /// Kept only when it is set, as it grows with every frame.
  std::optional<FrameStats> stats;

 private:
  Engine& _engine;
  SimulatedDevice& _device;
  int _framesPerSecond;
  Vector2 _finger{0};
};

}  // namespace Piecemeal::Playtest
