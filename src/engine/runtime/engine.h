#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/maths.h"

namespace Piecemeal {

class Device;
class TypeRegistry;

struct EngineOptions {
  /// Searched in order; see `Application`.
  std::vector<std::filesystem::path> contentFolders;
  std::filesystem::path dataFolder;
  uint32_t seed = 1;
  /// Adds the game's classes to the engine's own.
  std::function<void(TypeRegistry&)> registerTypes;
  /// A simulated one when left out.
  std::shared_ptr<Device> device;
  std::optional<Vector2Int> screenSize;
  /// Opens the display and the sound device, if the run has any, before anything of the game runs.
  std::function<void()> openOutputs;
};

/// One run of the game: it owns all run-wide state and runs the frame. Only one exists at a time.
class Engine {
 public:
  /// Reads the configuration and opens the persistent scene; raises a `ContentError` when either is bad.
  explicit Engine(const EngineOptions& options);
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;
  /// Quits in the ordinary way: the quit notice, then every scene closes.
  ~Engine();

  /// Runs one frame that comes `realSeconds` after the last.
  void Step(double realSeconds);
  /// How much of the last frame went on drawing, by the wall clock.
  double DrawSeconds() const { return _drawSeconds; }

  /// Losing focus also pauses the application, as it does on a phone.
  void SetFocus(bool hasFocus);

 private:
  void StepPhysics();
  void Draw();
  static void ShutDown();

  double _drawSeconds = 0;
  bool _hasFocus = true;
};

}  // namespace Piecemeal
