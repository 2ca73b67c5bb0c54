#pragma once

#include <functional>
#include <vector>

#include "engine/scene/scene_object.h"

namespace Piecemeal {
class Material;
class MeshRenderer;
class Sprite;
}  // namespace Piecemeal

/// Small operations on engine objects. Those that give a value give the object that they were handed, and
/// what they destroy goes when the frame ends.
namespace Piecemeal::Tessavine::Utils::EngineExtensions {

template <class T>
Ref<T> NullIfDestroyed(Ref<T> item) {
  return item ? item : nullptr;
}

/// Raises `ArgumentNullError` without a transform.
void ClearChildren(Ref<Transform> t);

/// Destroys the elements themselves, then empties the list.
template <std::derived_from<Object> T>
std::vector<Ref<T>>& ClearEngineObjectList(std::vector<Ref<T>>& list) {
  for (const Ref<T>& element : list) Destroy(element);
  list.clear();
  return list;
}

/// Destroys the objects that carry the elements, then empties the list.
template <std::derived_from<Component> T>
void ClearSceneObjects(std::vector<Ref<T>>& list) {
  for (const Ref<T>& element : list) Destroy(element->object());
  list.clear();
}

template <std::derived_from<Component> T>
Ref<T> GetOrAddComponent(Ref<SceneObject> object) {
  const Ref<T> existing = object->GetComponent<T>();
  return existing ? existing : object->AddComponent<T>();
}

Ref<SceneObject> SetLayer(Ref<SceneObject> object, int layer, bool recursive);

/// Parks it under an inactive object of the active scene. Its own flag stays, so its copies are active.
Ref<SceneObject> HideVisualInstantiateReady(Ref<SceneObject> object);
/// Hides it from the listing and makes it a root, far out of sight.
Ref<SceneObject> Hide(Ref<SceneObject> object);
Ref<SceneObject> HideInHierarchy(Ref<SceneObject> object);
/// Only lists it again; it stays where it was put.
Ref<SceneObject> Unhide(Ref<SceneObject> object);

Ref<Material> ChangeColor(Ref<Material> m, const Color& c);
Ref<Material> ChangeColor(Ref<Material> m, const std::function<Color(Color)>& c);
Ref<Material> ChangeTexture(Ref<Material> m, Ref<Sprite> t);
/// Gives the renderer recoloured copies of its materials. Each call makes new ones, which last for the run.
void Recolor(Ref<MeshRenderer> meshRenderer, const Color& color);

}  // namespace Piecemeal::Tessavine::Utils::EngineExtensions
