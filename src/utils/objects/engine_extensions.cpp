/*
 * Changes scene objects and materials in place and returns them, so that calls can be chained.
 * Hiding works through the listing flag, combined with a new parent or a far position where
 * needed. Recolouring a renderer goes through copies of its materials.
 */
#include "utils/objects/engine_extensions.h"

#include "engine/core/errors.h"
#include "engine/core/per_run.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/scene/assets.h"

namespace Piecemeal::Tessavine::Utils::EngineExtensions {
namespace {

constexpr float kOutOfSight = 500;

// Made on first use and kept for the run; it is made again whenever the kept reference tests
// false.
Ref<Transform> HideStash() {
  struct Kept {
    Ref<Transform> hideStash;
  };
  Ref<Transform>& stash = PerRun<Kept>().hideStash;
  if (!stash) {
    stash = HideInHierarchy(SceneObject::Create("HIDESTASH"))->transform();
    // Only the stash is switched off, which keeps whatever is parked under it inactive in the
    // scene without touching the flags of those objects.
    stash->object().SetActive(false);
  }
  return stash;
}

}  // namespace

void ClearChildren(Ref<Transform> t) {
  if (!t) throw ArgumentNullError("There is no transform to clear");
  for (const Ref<Transform>& child : t->Children()) Destroy(child->object());
}

Ref<SceneObject> SetLayer(Ref<SceneObject> object, int layer, bool recursive) {
  object->Visit(Inactive::Include, [&](SceneObject& visited) {
    visited.SetLayer(layer);
    // The answer tells the visit whether to go on to the children, so without `recursive` only the
    // object itself changes layer.
    return recursive;
  });
  return object;
}

Ref<SceneObject> HideVisualInstantiateReady(Ref<SceneObject> object) {
  HideInHierarchy(object)->transform().SetParent(HideStash());
  return object;
}

Ref<SceneObject> Hide(Ref<SceneObject> object) {
  Transform& transform = HideInHierarchy(object)->transform();
  transform.SetPosition(kOne * kOutOfSight);
  transform.SetParent({});
  return object;
}

// Changes the listing only: the object keeps its place, its parent and its active flag.
Ref<SceneObject> HideInHierarchy(Ref<SceneObject> object) {
  object->SetHidingFlags(HidingFlags::HideInListing);
  return object;
}

Ref<SceneObject> Unhide(Ref<SceneObject> object) {
  object->SetHidingFlags(HidingFlags::None);
  return object;
}

Ref<Material> ChangeColor(Ref<Material> m, const Color& c) {
  m->SetMainColor(c);
  return m;
}

Ref<Material> ChangeColor(Ref<Material> m, const std::function<Color(Color)>& c) {
  // The function receives the current main colour, and the overload above stores what it returns.
  return ChangeColor(m, c(m->MainColor()));
}

Ref<Material> ChangeTexture(Ref<Material> m, Ref<Sprite> t) {
  m->SetMainTexture(t);
  return m;
}

void Recolor(Ref<MeshRenderer> meshRenderer, const Color& color) {
  std::vector<Ref<Material>> copies;
  for (const Ref<Material>& shared : meshRenderer->SharedMaterials()) {
    // Colouring the shared material itself would change every renderer that uses it.
    copies.push_back(ChangeColor(Assets::Copy(shared), color));
  }
  meshRenderer->SetMaterials(std::move(copies));
}

}  // namespace Piecemeal::Tessavine::Utils::EngineExtensions
