#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/scene_object.h"

namespace Piecemeal {

class Container;

/// A set of root objects that are loaded and destroyed together, with the container that serves them.
class Scene final : public Object {
 public:
  /// `parent` is the container whose bindings this scene's own container also sees.
  Scene(std::string name, Container* parent);
  ~Scene() override;

  const std::string& Name() const override { return _name; }
  Container& GetContainer() const { return *_container; }
  std::vector<Ref<SceneObject>> Roots() const;

  /// The first component of a class or interface, in hierarchy order.
  template <class T>
  Ref<T> Find(Inactive inactive = Inactive::Skip) const {
    Ref<T> found;
    Visit(inactive, [&](SceneObject& object) { return !(found = object.GetComponent<T>()); });
    return found;
  }

  /// Walks every object until `visitor` returns false, and says whether it got through.
  bool Visit(Inactive inactive, const std::function<bool(SceneObject&)>& visitor) const;

  /// Runs the installers, then injects, wakes and enables every object.
  void Open();
  /// Destroys every object and disposes of the container's services.
  void Close();

 private:
  friend class SceneObject;
  friend class Transform;

  std::string _name;
  std::unique_ptr<Container> _container;
  std::vector<Transform*> _roots;
  bool _closing = false;
};

}  // namespace Piecemeal
