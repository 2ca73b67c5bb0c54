#pragma once

#include <optional>
#include <string>

#include "utils/objects/engine_extensions.h"

/// Makes a new scene object that carries one new component.
namespace Piecemeal::Tessavine::Utils::EngineUtils {

/// At the origin of `parent`, if there is one; named after its class unless it is given a name.
template <std::derived_from<Component> T>
Ref<T> CreateComponentEntity(Ref<Transform> parent = {}, const std::optional<std::string>& name = {}) {
  return SceneObject::Create(name.value_or(SimpleTypeName(typeid(T))), parent)->template AddComponent<T>();
}

/// On an active root that is hidden from the listing.
template <std::derived_from<Component> T>
Ref<T> CreateInvisibleComponentInstance(std::string name = "T_component_instance") {
  return EngineExtensions::HideInHierarchy(SceneObject::Create(std::move(name)))->AddComponent<T>();
}

}  // namespace Piecemeal::Tessavine::Utils::EngineUtils
