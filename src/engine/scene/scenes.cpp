/*
 * Gives the rest of the engine free functions over the run's `SceneManager` and keeps no state of
 * its own. Build indices are turned into names by `NameAt` before a request is made. Searches go
 * through `All`, so the persistent scene is looked at first.
 */
#include "engine/scene/scenes.h"

#include "engine/core/log.h"
#include "engine/core/per_run.h"
#include "engine/scene/config.h"
#include "engine/scene/scene_manager.h"

namespace Piecemeal::Scenes {
namespace {

SceneManager& Manager() { return PerRun<SceneManager>(); }

std::optional<std::string> NameAt(int buildIndex) {
  const std::vector<std::string> names = BuildList();
  // The signed size lets a negative index be compared correctly. With three names, 0 to 2 pass,
  // while -1 and 3 are logged and give nothing.
  if (buildIndex >= 0 && buildIndex < std::ssize(names)) return names[static_cast<size_t>(buildIndex)];
  Log::Error("There is no scene at build index {}", buildIndex);
  return std::nullopt;
}

}  // namespace

std::shared_ptr<SceneLoad> Load(std::string_view name, LoadSceneMode mode) {
  return Manager().RequestLoad(name, mode);
}

std::shared_ptr<SceneLoad> Load(int buildIndex, LoadSceneMode mode) {
  const std::optional<std::string> name = NameAt(buildIndex);
  return name ? Load(*name, mode) : nullptr;
}

void Unload(int buildIndex) {
  if (const std::optional<std::string> name = NameAt(buildIndex)) Manager().RequestUnload(*name);
}

Scene& Active() { return Manager().Active(); }
void SetActive(Scene& scene) { Manager().SetActive(scene); }
Event<>& OnActiveChanged() { return Manager().onActiveChanged; }
Scene& Persistent() { return Manager().Persistent(); }

std::vector<Ref<Scene>> All() {
  std::vector<Ref<Scene>> scenes{Persistent()};
  for (const auto& scene : Manager().OpenScenes()) scenes.emplace_back(scene.get());
  // Callers use each entry without a check, so empty ones are dropped here.
  std::erase(scenes, nullptr);
  return scenes;
}

std::vector<std::string> BuildList() { return Read<std::vector<std::string>>(Config::Get("scenes")); }

Ref<SceneObject> FindObject(std::string_view name, Inactive inactive) {
  Ref<SceneObject> found;
  const auto look = [&](SceneObject& object) {
    if (object.Name() == name) found = object;
    return !found;
  };
  for (const Ref<Scene>& scene : All()) {
    // `look` returns false on a match, which makes `Visit` return false and ends the search across
    // scenes too.
    if (!scene->Visit(inactive, look)) break;
  }
  return found;
}

}  // namespace Piecemeal::Scenes
