/*
 * Creates scene objects, adds their components and keeps their activity up to date. `AddComponent`
 * runs `Attach`, the caller's set-up and then `BringToLife`, so hooks see filled fields. Whether
 * an object is active in the hierarchy is stored, not computed on demand, so changes to its flag
 * or parent have to pass through `RefreshActivity`. Copying and destruction are left to `World`.
 */
#include "engine/scene/scene_object.h"

#include "engine/core/errors.h"
#include "engine/core/per_run.h"
#include "engine/inject/container.h"
#include "engine/scene/config.h"
#include "engine/scene/scenes.h"
#include "engine/scene/timers.h"
#include "engine/scene/world.h"

namespace Piecemeal {

void SceneObject::Describe(Type<SceneObject>& type) { type.Operation("SetActive", &SceneObject::SetActive); }

Ref<SceneObject> SceneObject::Create(std::string name, Ref<Transform> parent) {
  Scene& scene = parent ? parent->object().GetScene() : Scenes::Active();
  SceneObject& object = PerRun<World>().MakeObject(std::move(name), scene, parent.Get());
  // A child is in play only if its parent is, so an object created under a template stays as
  // dormant as the template.
  object._inPlay = !parent || parent->object()._inPlay;
  return object;
}

SceneObject::SceneObject(std::string name, Scene& scene, Transform* parent)
    : _name(std::move(name)), _scene(&scene) {
  SetType(TypeOf<SceneObject>());
  _transform._object = this;
  _transform._parent = parent;
  // `Siblings` reads the parent and, for a root, the object's scene, so both links above must be
  // set first.
  _transform.Siblings().push_back(&_transform);
  PropagateActivity();
}

std::string SceneObject::Label() const {
  return _transform._parent ? _transform._parent->object().Label() + "/" + _name : _name;
}

void SceneObject::SetActive(bool active) {
  if (std::exchange(_active, active) != active) RefreshActivity();
}

void SceneObject::SetLayer(int layer) {
  if (layer < 0 || layer >= Layers::kCount) throw ArgumentOutOfRangeError("A layer lies between 0 and 31");
  _layer = layer;
}

void SceneObject::KeepAcrossScenes() {
  if (_dying) return;
  _transform.SetParent({});
  // `Siblings` finds the root list through `_scene`, so the object must leave the old list before
  // its scene changes and join the new one afterwards.
  std::erase(_transform.Siblings(), &_transform);
  SetSceneOfTree(Scenes::Persistent());
  _transform.Siblings().push_back(&_transform);
}

bool SceneObject::Visit(Inactive inactive, const std::function<bool(SceneObject&)>& visitor) const {
  if (!visitor(_transform.object())) return false;
  for (const Transform* child : _transform._children) {
    const SceneObject& below = child->object();
    // Tests the child's own flag, and skips all below a child that fails. With "A/B/C" and only B
    // switched off, a walk from A meets A alone, while one from B meets B and C.
    if ((below._active || inactive == Inactive::Include) && !below.Visit(inactive, visitor)) return false;
  }
  return true;
}

Component& SceneObject::Attach(const TypeInfo& type) {
  std::unique_ptr<Object> made = type.Create();
  // A transform is refused because each object already holds its own as a member. Passing this
  // check is also what makes the cast below valid.
  if (!dynamic_cast<Component*>(made.get()) || dynamic_cast<Transform*>(made.get())) {
    throw InvalidOperationError(type.name + " cannot be added to an object");
  }
  Component& component = *_components.emplace_back(static_cast<Component*>(made.release()));
  component._object = this;
  return component;
}

void SceneObject::BringToLife(Component& component) {
  TypeInfo::Validate(component, ContentSource(Label()));
  // Components of templates are validated but not injected, as they are not in play.
  if (_inPlay) _scene->GetContainer().Inject(component);
  component.WakeIfDue();
  component.Reconcile();
}

void SceneObject::SetSceneOfTree(Scene& scene) {
  // A tree lies wholly in one scene, so if the top is already there, so is everything below.
  if (_scene == &scene) return;
  _scene = &scene;
  for (const Transform* child : _transform._children) child->object().SetSceneOfTree(scene);
}

bool SceneObject::PropagateActivity() {
  const Transform* parent = _transform._parent;
  const bool aboveIsActive = parent ? parent->object()._activeInHierarchy : !_scene->_closing;
  const bool active = _active && !_dying && aboveIsActive;
  // Children depend on this object only through the stored result, so the walk stops where it
  // stays the same. Switching off an object below an inactive parent returns false and touches no
  // component.
  if (std::exchange(_activeInHierarchy, active) == active) return false;
  for (const Transform* child : _transform._children) child->object().PropagateActivity();
  return true;
}

void SceneObject::RefreshActivity() {
  // Flags are settled in the whole tree before the first component wakes, so a hook that asks
  // about another object gets its new state.
  if (PropagateActivity()) World::WakeAndReconcile(GetComponentsInChildren<Component>());
}

Ref<SceneObject> Instantiate(Ref<SceneObject> original, const Placement& placement) {
  return static_cast<SceneObject&>(PerRun<World>().Copy(*original, *original, placement));
}

Object& Detail::InstantiateCarrierOf(Component& original, const Placement& placement) {
  return PerRun<World>().Copy(original.object(), original, placement);
}

void Destroy(Ref<Object> target) { PerRun<World>().DestroyAtEndOfFrame(target); }

void DestroyAfter(Ref<Object> target, float seconds) {
  // The target owns the timer, so the timer ends with it if something else destroys it earlier.
  Timers::After(target, seconds, [target] { Destroy(target); });
}

void DestroyNow(Ref<Object> target) {
  if (target) PerRun<World>().DestroyNow(*target);
}

}  // namespace Piecemeal
