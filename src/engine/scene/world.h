#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/scene/scene_object.h"

namespace Piecemeal {

/// Owns every scene object and calls the components' hooks. Only the engine uses it.
class World {
 public:
  /// Raises an `InvalidOperationError` when `tree`, or else one object, would lie too deep under `parent`.
  static void CheckDepth(const Transform* parent, const Transform* tree = nullptr);

  /// An empty object that is not yet in play.
  SceneObject& MakeObject(std::string name, Scene& scene, Transform* parent);
  /// Copies the tree under `original`, puts it in play and gives the copy of `wanted`, a part of that tree.
  Object& Copy(SceneObject& original, const Object& wanted, const Placement& placement);

  /// Injects, wakes and enables finished trees, each pass in hierarchy order.
  void PutInPlay(const std::vector<Ref<SceneObject>>& roots);
  static void WakeAndReconcile(const std::vector<Ref<Component>>& components);
  /// Notes a component that has just been enabled, so that its `Start` and per-frame hooks run.
  void Enlist(Component& component);

  void RunPendingStarts();
  void FixedUpdate() { Run(Component::FrameHook::Fixed, &Component::FixedUpdate); }
  void Update() { Run(Component::FrameHook::Update, &Component::Update); }
  void LateUpdate() { Run(Component::FrameHook::Late, &Component::LateUpdate); }

  void NotifyFocus(bool hasFocus);
  void NotifyPause(bool paused);
  void NotifyQuit();

  void DestroyAtEndOfFrame(Ref<Object> target) { _doomed.push_back(target); }
  void DestroyNow(Object& target);
  /// Disables all the trees, runs `betweenPasses`, and only then destroys them.
  void DestroyTrees(const std::vector<Ref<SceneObject>>& roots,
                    const std::function<void()>& betweenPasses = {});
  /// Keeps a destroyed object's memory until the frame ends, for the methods still running on it.
  void Bury(std::unique_ptr<Object> object) { _buried.push_back(std::move(object)); }
  /// Carries out deferred destruction and frees what was destroyed.
  void EndFrame();

  /// Objects and their components, those of loaded templates included.
  size_t LiveObjectCount() const;

 private:
  using ObjectPairs = std::vector<std::pair<Component*, const Component*>>;

  SceneObject& CopyShape(const SceneObject& original, Scene& scene, Transform* parent, CopyMap& copies,
                         ObjectPairs& components);
  void ListHooks(Component& component);
  void Run(Component::FrameHook hook, void (Component::*call)());
  void Broadcast(const std::function<void(Component&)>& notify);
  void DestroyComponent(Component& component);
  /// Says whether any object of the tree was not dying yet.
  static bool MarkDying(SceneObject& root);
  void Release(SceneObject& object);

  std::vector<std::unique_ptr<SceneObject>> _objects;
  std::vector<Ref<Component>> _pendingStarts;
  std::array<std::vector<Ref<Component>>, 3> _hooks;
  std::vector<Ref<Object>> _doomed;
  std::vector<std::unique_ptr<Object>> _buried;
  int _copying = 0;  ///< How many copies are waking, one inside the other.
};

}  // namespace Piecemeal
