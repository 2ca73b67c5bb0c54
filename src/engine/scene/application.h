#pragma once

#include <filesystem>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/per_run.h"

namespace Piecemeal {

/// The running program: where its files lie, and the notices that components also get as hooks.
struct Application {
  static Application& Current() { return PerRun<Application>(); }

  /// Searched in order, so a folder may stand in for single files of those after it.
  std::vector<std::filesystem::path> contentFolders;
  /// Where progress and settings are kept.
  std::filesystem::path dataFolder;

  Event<bool> onFocusChanged;
  Event<bool> onPauseChanged;
  Event<> onQuit;
};

}  // namespace Piecemeal
