
#include <set>

#include "engine/scene/assets.h"
#include "engine/storage/files.h"
#include "support/game_test.h"

namespace Piecemeal {
namespace {

using testing::IsEmpty;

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

}  // namespace
}  // namespace Piecemeal
