/*
 * Queues requests to load and unload scenes and carries them out together in `FinishChanges`,
 * unloads first. A load passes from `RequestLoad` to `Read`, which fills a scene that is not yet
 * open, and then to `Activate`, which opens it; `Abandon` ends one that is refused or overtaken.
 * An open scene that closes is handed to `World` through `Bury` instead of being freed here. While
 * no scene is active, `Active` falls back to the persistent one.
 */
#include "engine/scene/scene_manager.h"

#include <algorithm>

#include "engine/core/errors.h"
#include "engine/core/log.h"
#include "engine/core/per_run.h"
#include "engine/inject/container.h"
#include "engine/scene/config.h"
#include "engine/scene/content/content_library.h"
#include "engine/scene/world.h"

namespace Piecemeal {
namespace {

void Discard(std::unique_ptr<Scene> scene) {
  scene->Close();
  PerRun<World>().Bury(std::move(scene));
}

}  // namespace

SceneManager::SceneManager() : _persistent(std::make_unique<Scene>("Persistent", nullptr)) {}

void SceneManager::OpenPersistent() {
  if (const std::optional<ContentValue> process = Config::Find("process")) {
    PerRun<ContentLibrary>().PlaceTemplate(process->AsText(), *_persistent);
  }
  _persistent->Open();
}

std::shared_ptr<SceneLoad> SceneManager::RequestLoad(std::string_view name, LoadSceneMode mode) {
  if (!PerRun<ContentLibrary>().HasScene(name)) {
    Log::Error("There is no scene \"{}\"", name);
    return nullptr;
  }
  const auto load = std::make_shared<SceneLoad>();
  load->_name = name;
  load->_mode = mode;
  return _loads.emplace_back(load);
}

void SceneManager::Preload(const std::string& name) {
  auto scene = std::make_unique<Scene>(name, &_persistent->GetContainer());
  try {
    PerRun<ContentLibrary>().ReadScene(*scene);
  } catch (const Error& error) {
    Log::Info("Scene \"{}\" is not preloaded: {}", name, error.what());
  }
  Discard(std::move(scene));
}

void SceneManager::FinishChanges() {
  // The list is emptied before the walk, so an unload requested while a scene closes waits for the
  // next call and cannot disturb this loop.
  for (const std::string& name : std::exchange(_unloads, {})) Unload(name);
  if (_loads.empty()) return;

  // A snapshot: what the opening scenes request waits for the next frame.
  const std::vector<std::shared_ptr<SceneLoad>> loads = _loads;
  // Only a single load that may activate overtakes the ones before it. With A single, B additive
  // and C single requested in that order, A and B are abandoned and C opens; if C is held back, A
  // and B go ahead and C is read and waits.
  const auto replacesAll = [](const auto& load) {
    return load->_mode == LoadSceneMode::Single && load->_allowActivation;
  };
  for (auto it = loads.begin(); it != loads.end(); ++it) {
    SceneLoad& load = **it;
    if (std::any_of(it + 1, loads.end(), replacesAll)) {
      Abandon(load);
      continue;
    }
    if (!load._scene) Read(load);
    // `Read` leaves no scene behind when it fails, hence the second check. A load that is held
    // back keeps its scene and is tried again on the next call.
    if (load._scene && load._allowActivation) Activate(load);
  }
  // Clearing the list would lose loads that are held back and those requested by the scenes just
  // opened.
  std::erase_if(_loads, [](const auto& load) { return load->_done; });
}

// Reading runs no hook, so it can come before the old scene closes, and bad content costs nothing.
void SceneManager::Read(SceneLoad& load) {
  load._scene = std::make_unique<Scene>(load._name, &_persistent->GetContainer());
  try {
    PerRun<ContentLibrary>().ReadScene(*load._scene);
  } catch (const std::exception& error) {
    Log::Error("{}", error.what());
    Abandon(load);
  }
}

void SceneManager::Activate(SceneLoad& load) {
  if (load._mode == LoadSceneMode::Single) CloseOpenScenes();
  Scene& scene = *_open.emplace_back(std::move(load._scene));
  // An additive load leaves an active scene in place. After a single load there is none, so this
  // scene takes over, and does so before `Open` so that root objects created meanwhile land in it.
  const bool becomesActive = !_active;
  if (becomesActive) _active = &scene;
  scene.Open();
  load._done = true;
  if (becomesActive) onActiveChanged.Fire();
  load.onComplete.Fire(scene);
}

void SceneManager::Abandon(SceneLoad& load) {
  if (load._scene) Discard(std::move(load._scene));
  load._done = true;
}

void SceneManager::Unload(const std::string& name) {
  const auto found = std::ranges::find(_open, name, &Scene::Name);
  if (found == _open.end() || _open.size() == 1) {
    Log::Warning("Scene \"{}\" is not unloaded: it is not open, or no other is", name);
    return;
  }
  // The scene leaves the list and gives up its active role before it closes, so what runs during
  // closing sees another scene as active. The size check above guarantees that a front scene
  // remains.
  std::unique_ptr<Scene> scene = std::move(*found);
  _open.erase(found);
  if (_active == scene.get()) SetActive(*_open.front());
  Discard(std::move(scene));
}

void SceneManager::CloseOpenScenes() {
  // Goes from the last opened to the first, and makes each scene active while it closes.
  while (!_open.empty()) {
    _active = _open.back().get();
    _active->Close();
    PerRun<World>().Bury(std::move(_open.back()));
    _open.pop_back();
  }
  _active = nullptr;
}

void SceneManager::TickServices() {
  _persistent->GetContainer().Tick();
  for (const auto& scene : _open) scene->GetContainer().Tick();
}

void SceneManager::CloseAll() {
  CloseOpenScenes();
  _persistent->Close();
  for (const auto& load : std::exchange(_loads, {})) Abandon(*load);
}

void SceneManager::SetActive(Scene& scene) {
  if (std::exchange(_active, &scene) != &scene) onActiveChanged.Fire();
}

}  // namespace Piecemeal
