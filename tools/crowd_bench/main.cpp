// Times a crowd through the engine's objects and components: 200 boxes that sway together and 100 that fall
// on a floor, one of them thrown up again on each frame. `crowd_bench draw` draws them too, and
// `crowd_bench tenfold` has ten times as many of everything.
#include <fmt/core.h>

#include <chrono>
#include <span>

#include "app/launch.h"
#include "engine/core/errors.h"
#include "engine/core/fields/type_registry.h"
#include "engine/core/time.h"
#include "engine/graphics/display.h"
#include "engine/physics/rigid_body.h"
#include "engine/storage/temporary_folder.h"

namespace Piecemeal {
namespace {

constexpr int kFrames = 600;
constexpr double kFrameSeconds = 1.0 / 60;
constexpr size_t kFramesBetweenThrows = 100;

/// Swings its object from side to side.
class Sway : public Component {
  void Update() override {
    transform().SetPosition(kRight * (2 * std::sin(2 * static_cast<float>(Time::Now()))));
  }
};

/// Throws the bodies below it up from where they began, one in a hundred on each frame.
class Juggler : public Component {
  void OnWake() override {
    for (const Ref<RigidBody>& body : object().GetComponentsInChildren<RigidBody>()) {
      _homes.emplace_back(body, body->transform().Position());
    }
  }

  void Update() override {
    for (size_t thrown = 0; thrown < _homes.size() / kFramesBetweenThrows; ++thrown) {
      const auto& [body, home] = _homes.at(_throws++ % _homes.size());
      body->transform().SetPosition(home);
      body->SetVelocity(kUp * 3.f);
    }
  }

  std::vector<std::pair<Ref<RigidBody>, Vector3>> _homes;
  size_t _throws = 0;
};

int Run(std::span<char*> arguments) {
  const std::string_view option = arguments.size() == 1 ? arguments[0] : "";
  const bool draw = option == "draw";
  const bool tenfold = option == "tenfold";
  if (!draw && !tenfold && !arguments.empty()) throw ArgumentError(R"(Give "draw", "tenfold" or nothing)");

  const TemporaryFolder dataFolder;
  const Launch launch{.dataFolder = dataFolder.Path(), .scene = tenfold ? "tenfold" : "crowd"};
  EngineOptions options = launch.ToEngineOptions();
  options.contentFolders.insert(options.contentFolders.begin(),
                                options.contentFolders.front().parent_path() / "tools/crowd_bench/content");
  options.registerTypes = [](TypeRegistry& types) { types.Add<Sway, Juggler>(); };
  if (draw) options.openOutputs = [] { Display::Open({.offscreen = true}); };

  Engine engine(options);
  launch.RequestFirstScene();
  // The first frame loads the scene, which is not what is being timed.
  engine.Step(0);
  if (!Launch::FirstSceneOpened()) return kCannotStart;

  const auto start = std::chrono::steady_clock::now();
  for (int frame = 0; frame < kFrames; ++frame) {
    engine.Step(kFrameSeconds);
    if (draw) Display::Current()->Finish();
  }
  const std::chrono::duration<double, std::milli> elapsed = std::chrono::steady_clock::now() - start;
  fmt::print("{:.3f} ms per frame\n", elapsed.count() / kFrames);
  return EXIT_SUCCESS;
}

}  // namespace
}  // namespace Piecemeal

int main(int argc, char** argv) {
  return Piecemeal::RunProgram([&] { return Piecemeal::Run({argv + 1, argv + argc}); });
}
