#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "engine/scene/scene.h"

namespace Piecemeal {

/// A single load replaces the open scenes; an additive one joins them.
enum class LoadSceneMode { Single, Additive };

/// A scene on its way in. It is read in the frame after the request and opened once activation is allowed.
class SceneLoad {
 public:
  /// Where the progress stops while activation is held back.
  static constexpr float kReadProgress = 0.9f;

  float Progress() const { return _done ? 1 : _scene ? kReadProgress : 0; }
  /// True once the scene is open, or was refused or overtaken by a later single load.
  bool IsDone() const { return _done; }
  bool AllowActivation() const { return _allowActivation; }
  void SetAllowActivation(bool allow) { _allowActivation = allow; }

  Event<Ref<Scene>> onComplete;  ///< Fired when the scene has opened.

 private:
  friend class SceneManager;

  std::string _name;
  LoadSceneMode _mode = LoadSceneMode::Single;
  std::unique_ptr<Scene> _scene;
  bool _allowActivation = true;
  bool _done = false;
};

/// The open scenes. Scene "x" is the content file "scenes/x.json"; build indices are those of the
/// configuration's "scenes" list. Changes take place at the start of the next frame.
namespace Scenes {

/// Logs an error and gives null when there is no such scene. Of several single loads that are ready in
/// one frame the last wins. A scene with bad content is refused with one error, and the open ones stay.
std::shared_ptr<SceneLoad> Load(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
std::shared_ptr<SceneLoad> Load(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
/// Closes an open scene, unless it is the only one.
void Unload(int buildIndex);

/// The scene that takes new root objects.
Scene& Active();
void SetActive(Scene& scene);
Event<>& OnActiveChanged();

/// The scene that no load closes. Its container is the process-wide one.
Scene& Persistent();
/// The persistent scene, then the others in the order they opened.
std::vector<Ref<Scene>> All();
std::vector<std::string> BuildList();

template <class T>
Ref<T> Find(Inactive inactive = Inactive::Skip) {
  for (const Ref<Scene>& scene : All()) {
    if (const Ref<T> found = scene->Find<T>(inactive)) return found;
  }
  return {};
}

template <class T>
std::vector<Ref<T>> FindAll(Inactive inactive = Inactive::Skip) {
  std::vector<Ref<T>> found;
  for (const Ref<Scene>& scene : All()) {
    scene->Visit(inactive, [&](const SceneObject& object) {
      for (const Ref<T>& component : object.GetComponents<T>()) found.push_back(component);
      return true;
    });
  }
  return found;
}

/// The first object called `name`, in hierarchy order.
Ref<SceneObject> FindObject(std::string_view name, Inactive inactive = Inactive::Skip);

}  // namespace Scenes
}  // namespace Piecemeal
