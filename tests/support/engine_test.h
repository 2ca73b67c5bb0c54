#pragma once

#include <gmock/gmock.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/errors.h"
#include "engine/core/fields/type_registry.h"
#include "engine/core/log.h"
#include "engine/core/per_run.h"
#include "engine/device/simulated_device.h"
#include "engine/input/input.h"
#include "engine/runtime/engine.h"
#include "engine/scene/scenes.h"
#include "engine/storage/temporary_folder.h"

namespace Piecemeal {

/// A real engine on a fixed clock, with a data folder of its own and a content folder of its own that
/// lies over the game's. A test fails when an error or exception is logged that it did not take.
class EngineTest : public testing::Test {
 protected:
  EngineTest();
  ~EngineTest() override;

  /// Starts the engine, so a fixture's constructor is the place to write the configuration.
  void SetUp() override { StartEngine(); }
  void TearDown() override;

  /// Adds the classes that the test's content names.
  virtual void RegisterTypes(TypeRegistry&) {}

  void StartEngine();
  void Quit() { engine.reset(); }
  /// Quits, and starts another run on the same data folder.
  void Restart();

  /// Writes a file such as "templates/crate.json". The "config.json" that a test starts with has no
  /// scenes and no process-wide template; its members replace those of the game's.
  void WriteContent(const std::string& path, std::string_view text) const;
  /// Opens a scene whose "objects" list is `objects`, and runs its first frame.
  void LoadObjects(std::string_view objects);

  void Step(int frames = 1);
  void Wait(float seconds);
  /// Runs until `condition` holds; false when `seconds` pass first.
  bool WaitUntil(const std::function<bool()>& condition, float seconds = 10);

  /// One finger, at pixels from the bottom left of a 540 × 960 screen. Each runs the frames it takes to be
  /// seen.
  void Press(const Vector2& point);
  void Move(const Vector2& point);
  void Release();
  void Tap(const Vector2& point);
  void TapKey(Key key);

  /// The object of that name, active or not; raises when there is none.
  static Ref<SceneObject> Named(std::string_view name);
  /// The component on the object of that name, or the first one anywhere.
  template <class T>
  static Ref<T> Find(std::string_view name = {}) {
    return name.empty() ? Scenes::Find<T>(Inactive::Include) : Named(name)->GetComponent<T>();
  }

  /// How many lines of the log hold `text`.
  int CountLogged(std::string_view text) const;
  /// The error and exception lines since the last call, which then no longer fail the test.
  std::vector<std::string> TakeErrors() { return std::exchange(_errors, {}); }

  std::filesystem::path contentFolder;
  std::filesystem::path dataFolder;
  int framesPerSecond = 60;
  uint32_t seed = 1;
  std::vector<std::string> log;  ///< The text of every line, without its level.
  std::shared_ptr<SimulatedDevice> device = std::make_shared<SimulatedDevice>();
  std::optional<Engine> engine;

 private:
  TemporaryFolder _folder;
  std::vector<std::string> _errors;
  int _scenesWritten = 0;
  Lifetime _listening;
};

/// Matches a vector that lies within `tolerance` of `expected`.
testing::Matcher<Vector3> IsNear(const Vector3& expected, float tolerance = 1e-3f);

}  // namespace Piecemeal

namespace glm {
void PrintTo(const vec3& vector, std::ostream* stream);
}
