#include <SDL.h>

#include <CLI/CLI.hpp>
#include <optional>
#include <random>

#include "app/launch.h"
#include "app/main/window_loop.h"
#include "engine/audio/mixer.h"
#include "engine/core/log.h"
#include "engine/device/desktop_device.h"
#include "engine/graphics/display.h"
#include "engine/storage/temporary_folder.h"

namespace Piecemeal {
namespace {

constexpr const char* kTitle = "Piecemeal";

/// The user's own folder for the game or, when there can be none, `standIn`.
std::filesystem::path DefaultDataFolder(std::optional<TemporaryFolder>& standIn) {
  const std::unique_ptr<char, void (*)(void*)> folder(SDL_GetPrefPath("", kTitle), SDL_free);
  if (folder) return folder.get();
  Log::Error("Progress cannot be saved: {}", SDL_GetError());
  return standIn.emplace().Path();
}

void OpenWindowAndSound(const Launch& launch) {
  // The click that brings the window to the front is a touch like any other.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  Display::Open({.title = kTitle, .fitDesktop = !launch.size});
  Mixer::Current().OpenDevice();
}

int Play(int argc, char** argv) {
  CLI::App commandLine(kTitle);
  Launch launch;
  if (!launch.Parse(commandLine, argc, argv)) return EXIT_SUCCESS;

  std::optional<TemporaryFolder> standIn;
  EngineOptions options = launch.ToEngineOptions();
  if (options.dataFolder.empty()) options.dataFolder = DefaultDataFolder(standIn);
  options.seed = std::random_device()();
  options.device = std::make_shared<DesktopDevice>();
  options.openOutputs = [&launch] { OpenWindowAndSound(launch); };

  Engine engine(options);
  launch.RequestFirstScene();
  WindowLoop loop(engine, *Display::Current());
  loop.RunFrame();
  if (!Launch::FirstSceneOpened()) return kCannotStart;
  while (!loop.WantsToQuit()) loop.RunFrame();
  return EXIT_SUCCESS;
}

}  // namespace
}  // namespace Piecemeal

int main(int argc, char** argv) {
  return Piecemeal::RunProgram([&] { return Piecemeal::Play(argc, argv); });
}
