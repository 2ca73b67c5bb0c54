#include <sys/inotify.h>
#include <unistd.h>

#include <array>
#include <map>
#include <set>

#include "engine/scene/application.h"
#include "engine/scene/assets.h"
#include "engine/storage/files.h"
#include "support/game_test.h"

namespace Piecemeal {
namespace {

namespace Fs = std::filesystem;
using testing::IsEmpty;

/// The files that code asks for by name once something is drawn or a panel or prompt opens, and the icons
/// that templates fall back on.
constexpr std::array kAskedForLater{"resources/Tessavine/BuildNumber.json",
                                    "resources/Tessavine/IdfaAuthorizationInfoContainer.json",
                                    "shaders/copy.glsl",
                                    "shaders/lines.glsl",
                                    "shaders/sky.glsl",
                                    "shaders/ui.glsl",
                                    "shaders/video.glsl",
                                    "sprites/icons/clock.svg",
                                    "sprites/icons/flag.svg"};

/// Tells which files of a folder nobody opens.
class FolderWatch {
 public:
  explicit FolderWatch(const Fs::path& folder) {
    for (const Fs::directory_entry& entry : Fs::recursive_directory_iterator(folder)) {
      if (!entry.is_regular_file()) continue;
      const int watch = inotify_add_watch(_events, entry.path().c_str(), IN_OPEN | IN_ONESHOT);
      if (watch < 0) throw Error("Cannot watch " + entry.path().string());
      _unopened[watch] = entry.path().lexically_relative(folder);
    }
  }
  ~FolderWatch() { close(_events); }

  std::set<std::string> Unopened() {
    for (inotify_event event; read(_events, &event, sizeof event) > 0;) _unopened.erase(event.wd);
    std::set<std::string> files;
    for (const auto& [watch, file] : _unopened) files.insert(file);
    return files;
  }

 private:
  int _events = inotify_init1(IN_NONBLOCK);
  std::map<int, std::string> _unopened;
};

class ContentCoverageTest : public GameTest {
 protected:
  /// Opens every scene of the build list in turn.
  void RunEveryScene() {
    for (const std::string& name : Scenes::BuildList()) Run(name, 2);
  }

  void Run(const std::string& name, int frames) {
    Scenes::Load(name);
    Step(frames);
    EXPECT_EQ(Scenes::Active().Name(), name);
    for (const Ref<Scene>& scene : Scenes::All()) NoteTypesIn(*scene);
  }

  void NoteTypesIn(const Scene& scene) {
    scene.Visit(Inactive::Include, [this](const SceneObject& object) {
      for (const auto& component : object.Components()) loaded.insert(&component->GetType());
      return true;
    });
  }

  std::set<const TypeInfo*> loaded;
};

TEST_F(ContentCoverageTest, EveryComponentTypeIsLoadedByALevelASampleOrTheWorkshop) {
  RunEveryScene();
  // The templates that those scenes copy from as they play all lie in one scene.
  WriteContent("templates/empty.json", "{}");
  NoteTypesIn(Assets::LoadTemplate("empty")->GetScene());

  WriteContent("scenes/workshop.json", Files::ReadAll(PIECEMEAL_FIXTURES "/workshop.json"));
  Run("workshop", 3 * framesPerSecond);

  std::vector<std::string> neverLoaded;
  for (const TypeInfo* type : PerRun<TypeRegistry>().All()) {
    const bool isComponent = type->construct && dynamic_cast<Component*>(type->Create().get());
    if (isComponent && !loaded.contains(type)) neverLoaded.push_back(type->fullName);
  }
  EXPECT_THAT(neverLoaded, IsEmpty()) << "Use them in the content, or add them to the workshop fixture.";
}

TEST_F(ContentCoverageTest, EveryContentFileIsUsed) {
  // A copy, because other tests open the game's own files meanwhile.
  const Fs::path gameContent = Application::Current().contentFolders.back();
  Fs::copy(gameContent, contentFolder, Fs::copy_options::recursive | Fs::copy_options::overwrite_existing);
  FolderWatch watch(contentFolder);
  Restart();
  RunEveryScene();

  std::set<std::string> unused = watch.Unopened();
  for (const char* file : kAskedForLater) unused.erase(file);
  EXPECT_THAT(unused, IsEmpty());
}

}  // namespace
}  // namespace Piecemeal
