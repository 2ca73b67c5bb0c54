#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/maths.h"
#include "engine/runtime/engine.h"

namespace CLI {
class App;
}

namespace Piecemeal {

/// The exit status for a bad option, missing content or no display.
inline constexpr int kCannotStart = 2;

/// Runs a program's body with the log on standard output. What it raises is one line and `kCannotStart`.
/// Large blocks that the body frees go straight back to the system.
int RunProgram(const std::function<int()>& body);

/// How the game is started: the options that every program which runs it takes.
struct Launch {
  /// Reads the command line, which may have options of the program's own. Returns false when it only asked
  /// for help; raises an `ArgumentError` when it is bad.
  bool Parse(CLI::App& commandLine, int argc, const char* const* argv);

  /// Without a content option, the content is that in the nearest folder above the running program.
  EngineOptions ToEngineOptions() const;
  /// Asks for the chosen scene, or the first of the build list; raises a `ContentError` when there is none.
  void RequestFirstScene() const;
  /// After the first frame: false when that scene was refused, which the log has then explained.
  static bool FirstSceneOpened();

  std::filesystem::path dataFolder;
  std::vector<std::filesystem::path> contentFolders;
  std::optional<Vector2Int> size;
  std::string scene;
};

}  // namespace Piecemeal
