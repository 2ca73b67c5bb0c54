/*
 * Runs an engine for each test on temporary folders and a fixed frame time. The constructor
 * prepares files and the log listener, `SetUp` starts the engine, and `TearDown` stops it and
 * fails the test on errors left untaken. Time advances only through `Step`, which the waiting and
 * input helpers call.
 */
#include "support/engine_test.h"

#include <fstream>

#include "engine/input/input_queue.h"

namespace Piecemeal {

EngineTest::EngineTest() {
  contentFolder = _folder.Path() / "content";
  dataFolder = _folder.Path() / "data";
  std::filesystem::create_directories(dataFolder);
  WriteContent("config.json", R"({"scenes": [], "process": null})");
  Log::Listen(_listening, [this](const LogLine& line) {
    log.push_back(line.text);
    if (line.level >= LogLevel::Error) _errors.push_back(line.text);
  });
}

// Members are destroyed in reverse order, which would remove the folder before the engine.
// Quitting here prevents that, and does nothing if the engine is already gone.
EngineTest::~EngineTest() { Quit(); }

void EngineTest::TearDown() {
  // Quits first, so errors logged during shutdown count too.
  Quit();
  EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

void EngineTest::StartEngine() {
  // Must run after construction, since a virtual call from the base constructor would miss the
  // fixture's `RegisterTypes`. `seed` is read here, so a later change needs a restart.
  engine.emplace(EngineOptions{.contentFolders = {contentFolder, PIECEMEAL_CONTENT},
                               .dataFolder = dataFolder,
                               .seed = seed,
                               .registerTypes = [this](TypeRegistry& types) { RegisterTypes(types); },
                               .device = device});
}

void EngineTest::Restart() {
  Quit();
  StartEngine();
}

void EngineTest::WriteContent(const std::string& path, std::string_view text) const {
  const std::filesystem::path file = contentFolder / path;
  std::filesystem::create_directories(file.parent_path());
  // The temporary stream closes at the end of the statement, so the file is complete on return.
  std::ofstream(file, std::ios::binary) << text;
}

void EngineTest::LoadObjects(std::string_view objects) {
  // A new name per call keeps a second scene from overwriting the first.
  const std::string name = fmt::format("fixture{}", ++_scenesWritten);
  WriteContent("scenes/" + name + ".json", fmt::format(R"({{"objects": {}}})", objects));
  Scenes::Load(name);
  Step();
}

void EngineTest::Step(int frames) {
  for (int i = 0; i < frames; ++i) engine->Step(1.0 / framesPerSecond);
}

// Rounds to whole frames: at 60 per second, 0.02 s is 1.2 and runs one frame, and 0.005 s runs
// none.
void EngineTest::Wait(float seconds) { Step(RoundToInt(seconds * static_cast<float>(framesPerSecond))); }

bool EngineTest::WaitUntil(const std::function<bool()>& condition, float seconds) {
  // The condition is tested before each frame and once after the last; 0 seconds tests it once and
  // runs nothing.
  for (int left = CeilToInt(seconds * static_cast<float>(framesPerSecond)); !condition(); --left) {
    if (left == 0) return false;
    Step();
  }
  return true;
}

void EngineTest::Press(const Vector2& point) {
  InputQueue::Current().Press(point);
  Step();
}

void EngineTest::Move(const Vector2& point) {
  InputQueue::Current().Move(point);
  Step();
}

void EngineTest::Release() {
  InputQueue::Current().Release();
  Step();
}

void EngineTest::Tap(const Vector2& point) {
  // Press and release fall in separate frames, so a tap takes two.
  Press(point);
  Release();
}

void EngineTest::TapKey(Key key) {
  InputQueue::Current().PressKey(key);
  InputQueue::Current().ReleaseKey(key);
  Step(2);
}

Ref<SceneObject> EngineTest::Named(std::string_view name) {
  if (const Ref<SceneObject> object = Scenes::FindObject(name, Inactive::Include)) return object;
  throw KeyNotFoundError(fmt::format("There is no object \"{}\"", name));
}

int EngineTest::CountLogged(std::string_view text) const {
  // A line that holds the text twice counts once.
  const auto holdsText = [&](const std::string& line) { return line.find(text) != std::string::npos; };
  return static_cast<int>(std::ranges::count_if(log, holdsText));
}

testing::Matcher<Vector3> IsNear(const Vector3& expected, float tolerance) {
  // Copies `expected`, as the matcher can outlive the argument.
  const auto distance = [expected](const Vector3& actual) { return glm::distance(actual, expected); };
  return testing::ResultOf("distance from " + ToText(expected), distance, testing::Le(tolerance));
}

}  // namespace Piecemeal

// Lives in `glm` because the test library finds printers through the namespace of the argument's
// type.
void glm::PrintTo(const vec3& vector, std::ostream* stream) { *stream << Piecemeal::ToText(vector); }
