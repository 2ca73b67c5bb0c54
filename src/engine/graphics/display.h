#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/maths.h"

namespace Piecemeal {

struct DisplayOptions {
  std::string title;
  /// Draws with no window, and needs no desktop.
  bool offscreen = false;
  /// Whether `Engine::Step` draws. Without it only screenshots are drawn.
  bool drawEveryFrame = true;
  /// Whether a window that is too large for the desktop opens smaller.
  bool fitDesktop = false;
};

/// Pixels as red, green, blue and alpha bytes, the top row first.
struct Picture {
  Vector2Int size{0, 0};
  std::vector<uint8_t> pixels;
};

/// The window or offscreen surface that a run draws on. A run that opens none never touches OpenGL.
class Display {
 public:
  /// Opens the run's display at `Screen::Current().size`; it closes with the engine. A window is resizable
  /// and its size becomes the screen's. Raises an `Error` of one line when there is no display.
  static Display& Open(const DisplayOptions& options);
  /// Null until one is opened.
  static Display* Current();
  /// The drawing step of the frame; does nothing without a display that draws every frame.
  static void DrawIfDue();

  explicit Display(const DisplayOptions& options);
  ~Display();

  /// Sets the screen's size from the window's. Call it before reading a frame's input.
  void FollowWindow();
  /// Pixels for each unit of the window system's pointer positions.
  float PixelsPerPoint() const;

  /// Draws the scene as it stands, multisampled.
  Picture Capture();
  /// Only while drawing. A frame may show a stand-in for what is slow to make; a capture must not.
  bool IsCapturing() const;
  /// Writes a capture as a PNG; raises an `Error` when it cannot.
  void SaveScreenshot(const std::filesystem::path& file);

  /// Those of the last frame or capture.
  int DrawCalls() const;
  /// Waits until everything is drawn, for timing.
  void Finish();

 private:
  struct State;

  void DrawFrame();

  std::unique_ptr<State> _state;
};

}  // namespace Piecemeal
