/*
 * Builds object trees in two passes. `Shape` makes the objects, applies their own settings and
 * attaches components, noting each component with its plan in `_components`. `Fill` then walks
 * that list to read the component fields, which by then can refer to anything shaped, and
 * validates at the end.
 */
#include "engine/scene/content/tree_builder.h"

#include <algorithm>

#include "engine/core/errors.h"
#include "engine/core/fields/type_registry.h"
#include "engine/core/per_run.h"
#include "engine/scene/config.h"
#include "engine/scene/content/references.h"
#include "engine/scene/world.h"

namespace Piecemeal {
namespace {

std::string ReadTag(const ContentValue& value) {
  const Json& tags = Config::Get("tags").GetJson();
  // Compares raw JSON, so a value of another kind than the listed tags fails here, before it is
  // read as text.
  if (std::find(tags.begin(), tags.end(), value.GetJson()) == tags.end()) {
    value.Fail("the configuration lists no such tag");
  }
  return value.AsText();
}

void ApplySetting(SceneObject& object, const Blueprint::Setting& setting) {
  // The source names the file that had the last word on this setting, so an error points there and
  // not at the file that placed the object.
  const ReferenceSource source(setting.file, &object);
  const ContentValue value(*setting.value, source, setting.name);
  if (setting.name == "position") {
    object.transform().SetLocalPosition(Read<Vector3>(value));
  } else if (setting.name == "rotation") {
    object.transform().SetLocalRotation(Read<Quaternion>(value));
  } else if (setting.name == "scale") {
    object.transform().SetLocalScale(Read<Vector3>(value));
  } else if (setting.name == "active") {
    object.SetActive(value.AsBool());
  } else if (setting.name == "tag") {
    object.SetTag(ReadTag(value));
  } else if (setting.name == "layer") {
    object.SetLayer(Layers::Named(value.AsText(), value));
  } else {
    value.Fail("an object has no such field");
  }
}

}  // namespace

SceneObject& TreeBuilder::Shape(const Blueprint& blueprint) {
  SceneObject& root = PerRun<World>().MakeObject(blueprint.name, _scene, nullptr);
  Shape(blueprint, root);
  return root;
}

void TreeBuilder::Shape(const Blueprint& blueprint, SceneObject& object) {
  for (const Blueprint::Setting& setting : blueprint.settings) ApplySetting(object, setting);
  for (const Blueprint::ComponentPlan& plan : blueprint.components) {
    // There is no value to read yet; the empty one only carries the file and the component's key
    // into errors from `Find` and `Attach`.
    const Json none;
    const ReferenceSource source(plan.file, &object);
    const ContentValue place(none, source, plan.key);
    // "Light#left" looks up "Light"; a key without '#' is used whole.
    const TypeInfo& type = PerRun<TypeRegistry>().Find(plan.key.substr(0, plan.key.find('#')), place);
    try {
      _components.emplace_back(&object.Attach(type), &plan);
    } catch (const InvalidOperationError& error) {
      place.Fail(error.what());
    }
  }
  for (const Blueprint& child : blueprint.children) {
    Shape(child, PerRun<World>().MakeObject(child.name, _scene, &object.transform()));
  }
}

void TreeBuilder::Fill() {
  // Reading a field may load other files, but those go through builders of their own, so
  // `_components` does not grow during the walk.
  for (const auto& [component, plan] : _components) {
    for (const Blueprint::Setting& field : plan->fields) {
      const ReferenceSource source(field.file, &component->object());
      const ContentValue value(*field.value, source, plan->key + "." + field.name);
      // Switching a component on or off goes through its setter and not through the fields of its
      // class.
      if (field.name == "enabled") {
        component->SetEnabled(value.AsBool());
      } else {
        component->GetType().ReadField(static_cast<Object*>(component), field.name, value);
      }
    }
  }
  // A loop of its own, so that a component is validated only once the fields of all the others
  // have been read too.
  for (const auto& [component, plan] : _components) {
    TypeInfo::Validate(*component, ReferenceSource(plan->file, &component->object()));
  }
}

}  // namespace Piecemeal
