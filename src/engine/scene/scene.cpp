/*
 * Takes a scene through opening and closing. Opening gathers the bindings of all installers before
 * any object is put in play; closing destroys the trees and disposes the container.
 */
#include "engine/scene/scene.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/per_run.h"
#include "engine/inject/container.h"
#include "engine/inject/installer.h"
#include "engine/scene/world.h"

namespace Piecemeal {

Scene::Scene(std::string name, Container* parent)
    : _name(std::move(name)), _container(std::make_unique<Container>(*this, parent)) {}

Scene::~Scene() = default;

std::vector<Ref<SceneObject>> Scene::Roots() const {
  std::vector<Ref<SceneObject>> roots;
  for (const Transform* root : _roots) roots.emplace_back(root->object());
  return roots;
}

bool Scene::Visit(Inactive inactive, const std::function<bool(SceneObject&)>& visitor) const {
  // Stops as soon as a visitor returns false; a skipped inactive root counts as true, so the walk
  // goes on.
  return std::ranges::all_of(_roots, [&](const Transform* root) {
    const SceneObject& object = root->object();
    return (!object.IsActive() && inactive == Inactive::Skip) || object.Visit(inactive, visitor);
  });
}

void Scene::Open() {
  // Refs are copied because an installer may add or destroy roots; those it adds are not in this
  // list.
  const std::vector<Ref<SceneObject>> roots = Roots();
  for (const Ref<SceneObject>& root : roots) {
    // Installers on inactive objects bind too.
    for (const auto& installer : root->GetComponentsInChildren<Installer>(Inactive::Include)) {
      Guarded(installer, [&] { installer->InstallBindings(*_container); });
    }
  }
  _container->FinishInstalling();
  PerRun<World>().PutInPlay(roots);
}

void Scene::Close() {
  // Set before anything is destroyed, so that it already holds while the hooks run.
  _closing = true;
  World& world = PerRun<World>();
  world.DestroyTrees(Roots(), [this] { _container->Dispose(); });
  // The hooks may have made objects; in a closing scene those never woke.
  while (!_roots.empty()) world.DestroyTrees(Roots());
  Expire();
}

}  // namespace Piecemeal
