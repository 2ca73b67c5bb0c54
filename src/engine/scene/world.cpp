/*
 * Keeps the scene objects in _objects and leads their components through copying, waking,
 * per-frame hooks and destruction. A copy is built in full, then injected, marked as in play,
 * woken and reconciled. Enabled components go through Enlist to _pendingStarts, and
 * RunPendingStarts moves them on to the hook lists that Run walks. Destruction marks trees as
 * dying, runs their hooks and moves the objects from _objects to _buried, which holds their memory
 * until EndFrame. Hooks may create, disable or destroy objects in the middle of a walk, so the
 * work lists hold Refs that are tested again before use.
 */
#include "engine/scene/world.h"

#include <algorithm>

#include "engine/core/errors.h"
#include "engine/core/log.h"
#include "engine/core/per_run.h"
#include "engine/inject/container.h"
#include "engine/scene/content/content_library.h"
#include "engine/scene/scenes.h"

namespace Piecemeal {
namespace {

// Content that copies itself without end must end in an error, not in an exhausted machine.
constexpr size_t kMostObjects = 200'000;
// Counts copies made from within the waking of other copies, not copies in a row: the outermost
// sees _copying at 0, the fiftieth at 49, and the next one throws.
constexpr int kDeepestCopying = 50;
// Every walk of the hierarchy recurses.
constexpr int kDeepestHierarchy = 200;

// Gathers the components before any hook runs, so that hooks can change the hierarchy without
// disturbing the walk. A component destroyed meanwhile shows up as a null Ref, which callers must
// test for.
std::vector<Ref<Component>> ComponentsUnder(const std::vector<Ref<SceneObject>>& roots) {
  std::vector<Ref<Component>> components;
  for (const Ref<SceneObject>& root : roots) {
    if (!root) continue;
    root->Visit(Inactive::Include, [&](const SceneObject& object) {
      for (const auto& component : object.Components()) components.emplace_back(component.get());
      return true;
    });
  }
  return components;
}

// A transform without children counts as 1 level.
int LevelsIn(const Transform& tree) {
  int below = 0;
  for (int i = 0; i < tree.ChildCount(); ++i) below = std::max(below, LevelsIn(tree.Child(i)));
  return below + 1;
}

}  // namespace

// Adds the levels of the tree to the number of ancestors, parent included. A parent with two
// ancestors of its own and a tree of 2 levels give 2 + 3 = 5; a total of 200 still passes and 201
// throws.
void World::CheckDepth(const Transform* parent, const Transform* tree) {
  int levels = tree ? LevelsIn(*tree) : 1;
  for (; parent; parent = parent->_parent) ++levels;
  if (levels > kDeepestHierarchy) throw InvalidOperationError("The objects are nested too deeply");
}

SceneObject& World::MakeObject(std::string name, Scene& scene, Transform* parent) {
  if (_objects.size() >= kMostObjects) throw InvalidOperationError("There are too many objects");
  CheckDepth(parent);
  SceneObject& object = *_objects.emplace_back(new SceneObject(std::move(name), scene, parent));
  // Release uses this index to find the object's slot without a search, so it must match the
  // position in _objects at all times.
  object._storeIndex = _objects.size() - 1;
  return object;
}

Object& World::Copy(SceneObject& original, const Object& wanted, const Placement& placement) {
  if (_copying == kDeepestCopying) throw InvalidOperationError("Copies make further copies without end");
  Transform* parent = placement.parent.Get();
  CheckDepth(parent, &original.transform());
  CopyMap copies;
  ObjectPairs components;
  SceneObject& copy = CopyShape(original, parent ? parent->object().GetScene() : Scenes::Active(), parent,
                                copies, components);
  // Fields are copied only after the whole shape exists, so the map handed to CopyFields already
  // holds the twin of each copied object, transform and component.
  for (const auto& [to, from] : components) TypeInfo::CopyFields(*to, *from, copies);

  Transform& transform = copy.transform();
  // CopyShape took over local values, which under no parent would lose what the original's
  // ancestors contributed. A root copy therefore gets the original's world values as its local
  // ones. An explicit placement comes afterwards and overrides them.
  if (!parent) {
    transform.SetLocalPosition(original.transform().Position());
    transform.SetLocalRotation(original.transform().Rotation());
    transform.SetLocalScale(original.transform().WorldScale());
  }
  if (placement.position) transform.SetPosition(*placement.position);
  if (placement.rotation) transform.SetRotation(*placement.rotation);

  // Looked up before the hooks run. Should one of them destroy the copy, its memory stays buried
  // until EndFrame, so the reference can still be returned.
  Object& result = *copies.at(&wanted);
  ++_copying;
  PutInPlay({copy});
  --_copying;
  return result;
}

// Builds the twins of one object and, by recursion, of its children, without running wake or
// enable passes. It fills copies with original-to-twin pairs and components with the pairs whose
// fields Copy fills in later.
SceneObject& World::CopyShape(const SceneObject& original, Scene& scene, Transform* parent, CopyMap& copies,
                              ObjectPairs& components) {
  // Taken first: a copy placed inside its original must not be copied in turn.
  const Transform& from = original.transform();
  const std::vector<Transform*> children = from._children;

  SceneObject& copy = MakeObject(original._name, scene, parent);
  copy._tag = original._tag;
  copy._layer = original._layer;
  copy.SetActive(original._active);
  copy._transform._localPosition = from._localPosition;
  copy._transform._localRotation = from._localRotation;
  copy._transform._localScale = from._localScale;
  copies[&original] = &copy;
  copies[&from] = &copy._transform;

  for (const auto& component : original._components) {
    Component& twin = copy.Attach(component->GetType());
    twin._enabled = component->_enabled;
    copies[component.get()] = &twin;
    components.emplace_back(&twin, component.get());
  }
  for (const Transform* child : children) {
    // Only children in the same state as their parent are copied. A child still being built under
    // an object in play is left out, with everything below it.
    if (child->object()._inPlay != original._inPlay) continue;
    CopyShape(child->object(), scene, &copy._transform, copies, components);
  }
  return copy;
}

// Each pass covers all the trees before the next begins, so a component that wakes finds the
// others already injected and their objects in play.
void World::PutInPlay(const std::vector<Ref<SceneObject>>& roots) {
  const std::vector<Ref<Component>> components = ComponentsUnder(roots);
  for (const Ref<Component>& component : components) {
    if (component) component->object().GetScene().GetContainer().Inject(*component);
  }
  for (const Ref<SceneObject>& root : roots) {
    // The assignment doubles as the visitor's answer, true, as in the other walks.
    if (root) root->Visit(Inactive::Include, [](SceneObject& object) { return object._inPlay = true; });
  }
  WakeAndReconcile(components);
}

void World::WakeAndReconcile(const std::vector<Ref<Component>>& components) {
  // Everything is woken before anything is reconciled. Both loops test each Ref, as a hook run for
  // one component may destroy a later one.
  for (const Ref<Component>& component : components) {
    if (component) component->WakeIfDue();
  }
  for (const Ref<Component>& component : components) {
    if (component) component->Reconcile();
  }
}

// A component that has started before goes straight back to the hook lists, so its Start does not
// run twice.
void World::Enlist(Component& component) {
  if (component._started) {
    ListHooks(component);
  } else {
    _pendingStarts.emplace_back(component);
  }
}

void World::ListHooks(Component& component) {
  for (size_t hook = 0; hook < _hooks.size(); ++hook) {
    const uint8_t bit = Component::Bit(static_cast<Component::FrameHook>(hook));
    // Skips hooks the component does not use and lists it is still on. One that is disabled and
    // enabled again before Run prunes the list keeps its old entry and gets no second one.
    if ((component._listedHooks | component._unusedHooks) & bit) continue;
    component._listedHooks |= bit;
    _hooks[hook].emplace_back(component);
  }
}

void World::RunPendingStarts() {
  // By index: a start may enable more components, and those start in the same pass.
  for (size_t i = 0; i < _pendingStarts.size(); ++i) {
    Component* component = _pendingStarts[i].Get();
    // Drops entries that were destroyed or disabled before their start, and second entries of a
    // component that has started. A disabled one is enlisted again when it is next enabled.
    if (!component || !component->_running || component->_started) continue;
    // Set before the call: if Start disables and enables its own component, Enlist must not queue
    // another start.
    component->_started = true;
    ListHooks(*component);
    Guarded(component, [&] { component->Start(); });
  }
  _pendingStarts.clear();
}

void World::Run(Component::FrameHook hook, void (Component::*call)()) {
  std::vector<Ref<Component>>& list = _hooks[static_cast<size_t>(hook)];
  // The count is fixed at the outset, so components listed during this pass are first called in
  // the next one.
  for (size_t i = 0, count = list.size(); i < count; ++i) {
    Component* component = list[i].Get();
    if (component && component->_running) Guarded(list[i], [&] { (component->*call)(); });
  }
  const uint8_t bit = Component::Bit(hook);
  // Pruning waits until the calls are over, as erasing during the loop would shift the indices.
  // The listed bit is cleared along with the entry; otherwise ListHooks would never add the
  // component again.
  std::erase_if(list, [bit](const Ref<Component>& component) {
    if (!component) return true;
    if (component->_running && !(component->_unusedHooks & bit)) return false;
    component->_listedHooks &= static_cast<uint8_t>(~bit);
    return true;
  });
}

void World::NotifyFocus(bool hasFocus) {
  Broadcast([&](Component& component) { component.OnFocusChanged(hasFocus); });
}

void World::NotifyPause(bool paused) {
  Broadcast([&](Component& component) { component.OnPauseChanged(paused); });
}

void World::NotifyQuit() {
  Broadcast([](Component& component) { component.OnQuit(); });
}

void World::Broadcast(const std::function<void(Component&)>& notify) {
  for (const Ref<Component>& component : Scenes::FindAll<Component>()) {
    // An earlier listener may have destroyed or disabled this component since the search.
    if (component && component->_running) Guarded(component, [&] { notify(*component); });
  }
}

// Sorts the target by its dynamic type. A Transform is a Component too, but belongs to its object,
// so it is excluded and ends in the error message.
void World::DestroyNow(Object& target) {
  if (auto* object = dynamic_cast<SceneObject*>(&target)) {
    DestroyTrees({object});
  } else if (auto* asset = dynamic_cast<Asset*>(&target)) {
    PerRun<ContentLibrary>().Destroy(*asset);
  } else if (auto* component = dynamic_cast<Component*>(&target);
             component && !dynamic_cast<Transform*>(&target)) {
    DestroyComponent(*component);
  } else {
    Log::Error("{} cannot be destroyed by itself", target.Label());
  }
}

void World::DestroyComponent(Component& component) {
  // A hook that destroys its own component again returns here.
  if (std::exchange(component._dying, true)) return;
  component.Reconcile();
  component.NotifyDestroyed();
  component.Expire();
  auto& components = component._object->_components;
  // Searched for only after the hooks, which may have added or removed components and so moved
  // this one.
  const auto place = std::ranges::find(components, &component, &std::unique_ptr<Component>::get);
  Bury(std::move(*place));
  components.erase(place);
}

// Roots that are null or already dying are skipped, which covers a root given twice and one that
// follows its own ancestor. All trees are marked and reconciled before betweenPasses runs, and
// nothing is released until the destroy hooks have finished.
void World::DestroyTrees(const std::vector<Ref<SceneObject>>& roots,
                         const std::function<void()>& betweenPasses) {
  std::vector<Ref<SceneObject>> taken;
  for (const Ref<SceneObject>& root : roots) {
    if (!root || root->_dying) continue;
    MarkDying(*root);
    root->PropagateActivity();
    taken.push_back(root);
  }
  WakeAndReconcile(ComponentsUnder(taken));
  if (betweenPasses) betweenPasses();
  // A hook may hang live objects into the trees, and those go the same way.
  for (bool grown = true; grown;) {
    for (const Ref<Component>& component : ComponentsUnder(taken)) {
      // Objects hung in during this pass are not dying yet. MarkDying finds them below and brings
      // on another pass, which goes over the earlier components again.
      if (component && component->_object->_dying) component->NotifyDestroyed();
    }
    grown = false;
    for (const Ref<SceneObject>& root : taken) grown |= root && MarkDying(*root);
  }
  for (const Ref<SceneObject>& root : taken) {
    if (!root) continue;
    // Release does not touch the parent's list of children, so the root must leave it here or the
    // parent would keep a pointer to a buried object.
    std::erase(root->_transform.Siblings(), &root->_transform);
    Release(*root);
  }
}

bool World::MarkDying(SceneObject& root) {
  bool anyNew = false;
  root.Visit(Inactive::Include, [&](SceneObject& object) {
    anyNew |= !std::exchange(object._dying, true);
    return true;
  });
  return anyNew;
}

// Children go first, from a list taken out of the transform. The last object then fills the freed
// slot, which avoids shifting the rest: of five objects, releasing index 1 moves the one at index
// 4 there and sets its _storeIndex to 1.
void World::Release(SceneObject& object) {
  for (const Transform* child : std::exchange(object._transform._children, {})) Release(child->object());
  for (const auto& component : object._components) component->Expire();
  object._transform.Expire();
  object.Expire();
  object._dying = true;

  const size_t index = object._storeIndex;
  std::swap(_objects[index], _objects.back());
  _objects[index]->_storeIndex = index;
  Bury(std::move(_objects.back()));
  _objects.pop_back();
}

void World::EndFrame() {
  // By index, since destroying one target may doom more, and those go in the same frame. A target
  // doomed twice is null the second time.
  for (size_t i = 0; i < _doomed.size(); ++i) {
    if (Object* target = _doomed[i].Get()) DestroyNow(*target);
  }
  _doomed.clear();
  while (!_buried.empty()) {
    // A destructor may bury more.
    const std::unique_ptr<Object> last = std::move(_buried.back());
    // Removed from the list before last is destroyed at the end of the block, so a destructor that
    // buries something finds the list in order.
    _buried.pop_back();
  }
}

size_t World::LiveObjectCount() const {
  size_t count = _objects.size();
  for (const auto& object : _objects) count += object->_components.size();
  return count;
}

}  // namespace Piecemeal
