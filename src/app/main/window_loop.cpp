#include "app/main/window_loop.h"

#include <SDL.h>

#include <algorithm>
#include <thread>

#include "engine/core/time.h"
#include "engine/device/screen.h"
#include "engine/graphics/display.h"
#include "engine/input/input_queue.h"
#include "engine/runtime/engine.h"

namespace Piecemeal {
namespace {

constexpr int kMouseFinger = -1;
constexpr int kUsualFrameRate = 60;

void HandleTouch(const SDL_TouchFingerEvent& touch) {
  const Vector2 point = Vector2(touch.x, 1 - touch.y) * Vector2(Screen::Current().size);
  const int finger = static_cast<int>(touch.fingerId & INT32_MAX);
  InputQueue& input = InputQueue::Current();
  if (touch.type == SDL_FINGERDOWN) input.Press(point, finger);
  if (touch.type == SDL_FINGERMOTION) input.Move(point, finger);
  if (touch.type == SDL_FINGERUP) input.Release(finger);
}

void HandleKey(const SDL_KeyboardEvent& event) {
  if (event.repeat) return;
  const Key key = KeyNamed(SDL_GetKeyName(event.keysym.sym)).value_or(Key::Other);
  InputQueue& input = InputQueue::Current();
  if (event.type == SDL_KEYDOWN) {
    input.PressKey(key);
  } else {
    input.ReleaseKey(key);
  }
}

}  // namespace

void WindowLoop::RunFrame() {
  SDL_PumpEvents();
  _display.FollowWindow();
  for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
  WaitWhileMinimised();

  const WallClock::time_point now = WallClock::now();
  _engine.Step(std::chrono::duration<double>(now - std::exchange(_lastFrame, now)).count());
  SleepUntilNextFrame();
}

void WindowLoop::WaitWhileMinimised() {
  for (SDL_Event event; _minimised && !_wantsToQuit && SDL_WaitEvent(&event);) Handle(event);
}

void WindowLoop::SleepUntilNextFrame() {
  const int rate = Time::TargetFrameRate() > 0 ? Time::TargetFrameRate() : kUsualFrameRate;
  // A late frame is not made up for by hurrying those after it.
  _nextFrame = std::max(_nextFrame + WallClock::duration(std::chrono::seconds(1)) / rate, WallClock::now());
  std::this_thread::sleep_until(_nextFrame);
}

void WindowLoop::Handle(const SDL_Event& event) {
  switch (event.type) {
    // SDL turns SIGINT and SIGTERM into this too.
    case SDL_QUIT: _wantsToQuit = true; break;
    case SDL_WINDOWEVENT: HandleWindow(event.window); break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEMOTION: HandleMouse(event); break;
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION: HandleTouch(event.tfinger); break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: HandleKey(event.key); break;
    default: break;
  }
}

void WindowLoop::HandleWindow(const SDL_WindowEvent& event) {
  switch (event.event) {
    case SDL_WINDOWEVENT_FOCUS_GAINED: _engine.SetFocus(true); break;
    case SDL_WINDOWEVENT_FOCUS_LOST: _engine.SetFocus(false); break;
    case SDL_WINDOWEVENT_MINIMIZED: _minimised = true; break;
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_RESTORED: _minimised = false; break;
    default: break;
  }
}

// SDL also reports each touch as a mouse, which would make two fingers of one.
void WindowLoop::HandleMouse(const SDL_Event& event) const {
  InputQueue& input = InputQueue::Current();
  if (event.type == SDL_MOUSEMOTION) {
    if (event.motion.which != SDL_TOUCH_MOUSEID) {
      input.Move(MousePoint(event.motion.x, event.motion.y), kMouseFinger);
    }
    return;
  }
  const SDL_MouseButtonEvent& click = event.button;
  if (click.which == SDL_TOUCH_MOUSEID || click.button != SDL_BUTTON_LEFT) return;
  if (click.state == SDL_PRESSED) {
    input.Press(MousePoint(click.x, click.y), kMouseFinger);
  } else {
    input.Release(kMouseFinger);
  }
}

Vector2 WindowLoop::MousePoint(int x, int y) const {
  const Vector2 fromTopLeft = Vector2(x, y) * _display.PixelsPerPoint();
  return {fromTopLeft.x, static_cast<float>(Screen::Current().size.y) - fromTopLeft.y};
}

}  // namespace Piecemeal
