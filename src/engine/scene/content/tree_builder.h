#pragma once

#include <vector>

#include "engine/scene/content/blueprint.h"
#include "engine/scene/scene.h"

namespace Piecemeal {

/// Turns blueprints into objects that are not yet in play. The blueprints must outlive it.
class TreeBuilder {
 public:
  explicit TreeBuilder(Scene& scene) : _scene(scene) {}

  /// Makes a root object, those below it and their components, all with default fields.
  SceneObject& Shape(const Blueprint& blueprint);
  /// Reads the fields of everything shaped so far, which may refer to each other, and then validates it.
  void Fill();

 private:
  void Shape(const Blueprint& blueprint, SceneObject& object);

  Scene& _scene;
  std::vector<std::pair<Component*, const Blueprint::ComponentPlan*>> _components;
};

}  // namespace Piecemeal
