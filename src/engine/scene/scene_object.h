#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/cast.h"
#include "engine/core/fields/type.h"
#include "engine/scene/transform.h"

namespace Piecemeal {

class Scene;

/// Whether a search also looks at inactive objects. The object it starts from is always looked at.
enum class Inactive { Skip, Include };

enum class HidingFlags { None = 0, HideInListing = 1 };

/// A named thing in a scene: a transform and the components that it carries.
class SceneObject final : public Object {
 public:
  static void Describe(Type<SceneObject>& type);

  /// A new, empty, active object: under `parent`, or as a root of the active scene.
  static Ref<SceneObject> Create(std::string name, Ref<Transform> parent = {});

  const std::string& Name() const override { return _name; }
  void SetName(std::string name) { _name = std::move(name); }
  /// Its path from the root, such as "Player/Body/Head".
  std::string Label() const override;

  Transform& transform() const { return _transform; }
  Scene& GetScene() const { return *_scene; }

  /// Its own flag; it runs only while every object above it is active too.
  bool IsActive() const { return _active; }
  bool IsActiveInHierarchy() const { return _activeInHierarchy; }
  void SetActive(bool active);

  const std::string& Tag() const { return _tag; }
  bool HasTag(std::string_view tag) const { return _tag == tag; }
  void SetTag(std::string tag) { _tag = std::move(tag); }

  /// 0 to 31; see `Layers`.
  int Layer() const { return _layer; }
  void SetLayer(int layer);

  HidingFlags GetHidingFlags() const { return _hidingFlags; }
  void SetHidingFlags(HidingFlags flags) { _hidingFlags = flags; }

  /// Makes it a root that no scene load destroys.
  void KeepAcrossScenes();

  /// `setUp` fills the new component's fields before it is validated, injected, woken and enabled.
  template <class T>
  Ref<T> AddComponent(const std::function<void(T&)>& setUp = {}) {
    T& component = static_cast<T&>(Attach(TypeOf<T>()));
    if (setUp) setUp(component);
    BringToLife(component);
    return component;
  }

  /// The searches take a class or an interface and go in hierarchy order, then component order.
  template <class T>
  Ref<T> GetComponent() const {
    if constexpr (std::same_as<T, Transform>) return _transform;
    for (const auto& component : _components) {
      if (T* match = CastTo<T>(component.get())) return match;
    }
    return {};
  }

  template <class T>
  std::vector<Ref<T>> GetComponents() const {
    std::vector<Ref<T>> found;
    Collect(found);
    return found;
  }

  template <class T>
  Ref<T> GetComponentInChildren(Inactive inactive = Inactive::Skip) const {
    Ref<T> found;
    Visit(inactive, [&](SceneObject& object) { return !(found = object.GetComponent<T>()); });
    return found;
  }

  template <class T>
  std::vector<Ref<T>> GetComponentsInChildren(Inactive inactive = Inactive::Skip) const {
    std::vector<Ref<T>> found;
    Visit(inactive, [&](SceneObject& object) { return object.Collect(found), true; });
    return found;
  }

  /// Looks at this object and then upwards, inactive objects included.
  template <class T>
  Ref<T> GetComponentInParents() const {
    const Ref<T> own = GetComponent<T>();
    return own || !_transform._parent ? own : _transform._parent->object().GetComponentInParents<T>();
  }

  template <class T>
  std::vector<Ref<T>> GetComponentsInParents() const {
    std::vector<Ref<T>> found;
    for (const Transform* at = &_transform; at; at = at->_parent) at->object().Collect(found);
    return found;
  }

  /// Walks this object and those below it until `visitor` returns false, and says whether it got through.
  /// The visitor must not change the hierarchy.
  bool Visit(Inactive inactive, const std::function<bool(SceneObject&)>& visitor) const;

  /// Its components without the transform, for a walk that calls no hook and allocates nothing.
  const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

 private:
  friend class Component;
  friend class Scene;
  friend class Transform;
  friend class TreeBuilder;
  friend class World;

  SceneObject(std::string name, Scene& scene, Transform* parent);

  template <class T>
  void Collect(std::vector<Ref<T>>& found) const {
    if constexpr (std::same_as<T, Transform>) found.emplace_back(_transform);
    for (const auto& component : _components) {
      if (T* match = CastTo<T>(component.get())) found.emplace_back(match);
    }
  }

  /// Whether its components may wake and run: templates and scenes still being built never do.
  bool IsLive() const { return _inPlay && _activeInHierarchy; }
  Component& Attach(const TypeInfo& type);
  void BringToLife(Component& component);
  void SetSceneOfTree(Scene& scene);
  /// Brings `_activeInHierarchy` up to date in the whole tree, and says whether it changed.
  bool PropagateActivity();
  void RefreshActivity();

  std::string _name;
  std::string _tag = "Untagged";
  mutable Transform _transform;
  std::vector<std::unique_ptr<Component>> _components;
  Scene* _scene;
  size_t _storeIndex = 0;
  int _layer = 0;
  HidingFlags _hidingFlags = HidingFlags::None;
  bool _active = true;
  bool _activeInHierarchy = false;
  bool _inPlay = false;
  bool _dying = false;
};

/// Where a copy goes. It keeps what is left out: the original's local pose under a parent, its world pose
/// without one.
struct Placement {
  Ref<Transform> parent = {};
  std::optional<Vector3> position = {};
  std::optional<Quaternion> rotation = {};
};

/// Copies a template or a live object with all below it. References into the tree lead into the copy,
/// which is injected, woken and enabled before the call returns.
Ref<SceneObject> Instantiate(Ref<SceneObject> original, const Placement& placement = {});

namespace Detail {
Object& InstantiateCarrierOf(Component& original, const Placement& placement);
}

/// Copies the object that carries `original` and gives that component's copy.
template <std::derived_from<Component> T>
Ref<T> Instantiate(Ref<T> original, const Placement& placement = {}) {
  return static_cast<T&>(Detail::InstantiateCarrierOf(*original, placement));
}

/// Destroys an object with all below it, a component or a made asset when the frame ends.
/// These three do nothing for a target that is already gone.
void Destroy(Ref<Object> target);
/// Destroys it at the end of the frame in which `seconds` of game time have passed.
void DestroyAfter(Ref<Object> target, float seconds);
void DestroyNow(Ref<Object> target);

}  // namespace Piecemeal
