#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/scenes.h"

namespace Piecemeal {

/// The state behind `Scenes`, which the engine drives.
class SceneManager {
 public:
  SceneManager();

  /// Builds the persistent scene from the template that the configuration names under "process".
  void OpenPersistent();
  std::shared_ptr<SceneLoad> RequestLoad(std::string_view name, LoadSceneMode mode);
  void RequestUnload(std::string name) { _unloads.push_back(std::move(name)); }
  /// Reads a scene only to load what it uses. Bad content is left for the real load to report.
  void Preload(const std::string& name);
  /// Carries out the requests made since the last call.
  void FinishChanges();
  /// Runs the per-frame hooks of every container's services.
  void TickServices();
  void CloseAll();

  Scene& Persistent() const { return *_persistent; }
  Scene& Active() const { return _active ? *_active : *_persistent; }
  void SetActive(Scene& scene);
  const std::vector<std::unique_ptr<Scene>>& OpenScenes() const { return _open; }

  Event<> onActiveChanged;

 private:
  void Read(SceneLoad& load);
  void Activate(SceneLoad& load);
  void Abandon(SceneLoad& load);
  void Unload(const std::string& name);
  void CloseOpenScenes();

  std::unique_ptr<Scene> _persistent;
  std::vector<std::unique_ptr<Scene>> _open;
  Scene* _active = nullptr;
  std::vector<std::shared_ptr<SceneLoad>> _loads;
  std::vector<std::string> _unloads;
};

}  // namespace Piecemeal
