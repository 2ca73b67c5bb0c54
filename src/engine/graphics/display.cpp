#include "engine/graphics/display.h"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <SDL_image.h>
#include <fmt/core.h>
#include <sched.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>
#include <thread>

#include "engine/core/errors.h"
#include "engine/device/screen.h"
#include "engine/graphics/drawing/frame_painter.h"

namespace Piecemeal {
namespace {

using TargetKind = Gl::RenderTarget::Kind;

constexpr int kBytesPerPixel = 4;
constexpr int kDepthBits = 24;
constexpr int kSmallestWindow = 120;
constexpr float kShareOfDesktop = 0.92f;  // The rest is left for the title bar.
constexpr std::string_view kOffscreenDriver = "offscreen";

struct OpenDisplay {
  std::optional<Display> display;
};

[[noreturn]] void FailToOpen(std::string_view reason) {
  throw Error(fmt::format("There is no display to draw on: {}", reason));
}

bool StartVideo() {
  // Without this variable, the search for a Wayland desktop prints a complaint of its own.
  constexpr const char* kRuntimeFolder = "XDG_RUNTIME_DIR";
  const bool lent = !std::getenv(kRuntimeFolder) && setenv(kRuntimeFolder, "/", 0) == 0;
  const bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
  if (lent) unsetenv(kRuntimeFolder);
  return started;
}

bool HasDesktop() {
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  return driver != kOffscreenDriver && driver != "dummy";
}

/// The cores that this process may run on, which a launcher or a container may make fewer than the machine's.
unsigned CoresToRunOn() {
#ifdef __linux__
  cpu_set_t cores;
  CPU_ZERO(&cores);
  if (sched_getaffinity(0, sizeof cores, &cores) == 0) return static_cast<unsigned>(CPU_COUNT(&cores));
#endif
  return std::thread::hardware_concurrency();
}

/// A software renderer starts a thread for every core, and the thread that hands it triangles then has to
/// share one; it is the slowest, so it is given a core of its own. What the user set is kept.
void LeaveACoreForTheGame() {
  constexpr const char* kSoftwareThreads = "LP_NUM_THREADS";
  // Every hand-over wakes each thread. Past sixteen, on a window of a phone's shape, the waking costs the
  // game's thread more than the threads save.
  constexpr unsigned kMostThreads = 16;
  const unsigned cores = CoresToRunOn();
  if (cores > 2) setenv(kSoftwareThreads, std::to_string(std::min(cores - 1, kMostThreads)).c_str(), 0);
}

/// Keeps SDL's video running.
struct Video {
  explicit Video(bool offscreen) {
    LeaveACoreForTheGame();
    if (offscreen) {
      SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, kOffscreenDriver.data(), SDL_HINT_OVERRIDE);
      // SDL would turn SIGINT and SIGTERM into events, which nobody reads without a window.
      SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    if (!StartVideo()) FailToOpen(SDL_GetError());
    // With no desktop SDL falls back on a driver that shows nothing, which nobody who wants a window means.
    if (!HasDesktop() && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
      SDL_QuitSubSystem(SDL_INIT_VIDEO);
      FailToOpen("no desktop was found");
    }
  }
  Video(const Video&) = delete;
  ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

/// `size`, or as much of it as fits on the desktop in the same shape.
Vector2Int FittedToDesktop(Vector2Int size) {
  SDL_Rect desktop;
  if (!HasDesktop() || SDL_GetDisplayUsableBounds(0, &desktop) != 0) return size;
  const Vector2 room = Vector2(desktop.w, desktop.h) / Vector2(size);
  const float share = std::min(room.x, room.y);
  return share >= 1 ? size : Vector2Int(Vector2(size) * share * kShareOfDesktop);
}

SDL_Window* OpenWindow(const DisplayOptions& options) {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
    SDL_GL_SetAttribute(channel, 8);
  }
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, kDepthBits);
  const Vector2Int size =
      options.fitDesktop ? FittedToDesktop(Screen::Current().size) : Screen::Current().size;
  SDL_Window* window =
      SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                       SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window) FailToOpen(SDL_GetError());
  if (!options.offscreen) SDL_SetWindowMinimumSize(window, kSmallestWindow, kSmallestWindow);
  return window;
}

bool IsSoftwareRenderer() {
  const std::string_view name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  return std::ranges::any_of(std::array{"llvmpipe", "softpipe", "SwiftShader", "Software"},
                             [&](const char* mark) { return name.find(mark) != std::string_view::npos; });
}

}  // namespace

struct Display::State {
  explicit State(const DisplayOptions& wanted)
      : options(wanted),
        video(options.offscreen),
        window(OpenWindow(options), SDL_DestroyWindow),
        context(SDL_GL_CreateContext(window.get()), SDL_GL_DeleteContext) {
    if (!context) FailToOpen(SDL_GetError());
    multisample = !IsSoftwareRenderer();
    Gl::FlushEarly(!multisample);
    SDL_GL_SetSwapInterval(options.offscreen || !multisample ? 0 : 1);
  }

  void Paint(const Gl::RenderTarget& target) {
    painter.Paint(target);
    drawCalls = Gl::TakeDrawCalls();
  }

  /// Leaves the frame in `resolved`: samples can be resolved only into an image of their own format.
  void PaintMultisampled() {
    resolved.Shape(Screen::Current().size, TargetKind::Flat);
    samples.Shape(Screen::Current().size, TargetKind::Multisampled);
    Paint(samples);
    samples.CopyTo(resolved);
  }

  DisplayOptions options;
  Video video;
  std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window;
  std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)> context;
  FramePainter painter;
  Gl::RenderTarget samples;
  Gl::RenderTarget resolved;
  bool multisample = false;
  bool capturing = false;
  int drawCalls = 0;
};

Display& Display::Open(const DisplayOptions& options) {
  if (Current()) throw InvalidOperationError("The display is open already");
  Display& display = PerRun<OpenDisplay>().display.emplace(options);
  display.FollowWindow();
  return display;
}

Display* Display::Current() {
  std::optional<Display>& display = PerRun<OpenDisplay>().display;
  return display ? &*display : nullptr;
}

void Display::DrawIfDue() {
  Display* display = Current();
  if (display && display->_state->options.drawEveryFrame) display->DrawFrame();
}

Display::Display(const DisplayOptions& options) : _state(std::make_unique<State>(options)) {}
Display::~Display() = default;

void Display::FollowWindow() {
  if (_state->options.offscreen) return;
  Vector2Int size;
  SDL_GL_GetDrawableSize(_state->window.get(), &size.x, &size.y);
  Screen::Current().size = glm::max(size, Vector2Int(1));
}

float Display::PixelsPerPoint() const {
  int points = 0;
  int pixels = 0;
  SDL_GetWindowSize(_state->window.get(), &points, nullptr);
  SDL_GL_GetDrawableSize(_state->window.get(), &pixels, nullptr);
  return points > 0 ? static_cast<float>(pixels) / static_cast<float>(points) : 1;
}

Picture Display::Capture() {
  _state->capturing = true;
  _state->PaintMultisampled();
  Picture picture{_state->resolved.Size(), _state->resolved.ReadPixels()};
  const ptrdiff_t row = ptrdiff_t{picture.size.x} * kBytesPerPixel;
  for (auto top = picture.pixels.begin(), bottom = picture.pixels.end() - row; top < bottom;
       top += row, bottom -= row) {
    std::swap_ranges(top, top + row, bottom);
  }
  return picture;
}

bool Display::IsCapturing() const { return _state->capturing; }

void Display::SaveScreenshot(const std::filesystem::path& file) {
  Picture picture = Capture();
  const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
      SDL_CreateRGBSurfaceWithFormatFrom(picture.pixels.data(), picture.size.x, picture.size.y, 0,
                                         picture.size.x * kBytesPerPixel, SDL_PIXELFORMAT_RGBA32),
      SDL_FreeSurface);
  if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0) {
    throw Error(fmt::format("Cannot write {}: {}", file.string(), SDL_GetError()));
  }
}

int Display::DrawCalls() const { return _state->drawCalls; }

void Display::Finish() { glFinish(); }

void Display::DrawFrame() {
  _state->capturing = false;
  const Gl::RenderTarget window = Gl::RenderTarget::Window(Screen::Current().size);
  if (_state->multisample) {
    _state->PaintMultisampled();
    _state->resolved.CopyTo(window);
  } else {
    _state->Paint(window);
  }
  SDL_GL_SwapWindow(_state->window.get());
}

}  // namespace Piecemeal
