#pragma once

#include <chrono>

#include "engine/core/maths.h"

union SDL_Event;
struct SDL_WindowEvent;

namespace Piecemeal {

class Display;
class Engine;

/// Runs the engine in a window on the real clock, and hands it the window's events.
class WindowLoop {
 public:
  WindowLoop(Engine& engine, Display& display) : _engine(engine), _display(display) {}

  /// Runs one frame, then sleeps until the next is due. While the window is minimised it only waits.
  void RunFrame();
  /// The window was closed, or the process was asked to end.
  bool WantsToQuit() const { return _wantsToQuit; }

 private:
  using WallClock = std::chrono::steady_clock;

  void WaitWhileMinimised();
  void SleepUntilNextFrame();
  void Handle(const SDL_Event& event);
  void HandleWindow(const SDL_WindowEvent& event);
  void HandleMouse(const SDL_Event& event) const;
  Vector2 MousePoint(int x, int y) const;

  Engine& _engine;
  Display& _display;
  WallClock::time_point _lastFrame = WallClock::now();
  WallClock::time_point _nextFrame = _lastFrame;
  bool _minimised = false;
  bool _wantsToQuit = false;
};

}  // namespace Piecemeal
