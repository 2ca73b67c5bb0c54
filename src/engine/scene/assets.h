#pragma once

#include <string>
#include <string_view>

#include "engine/core/fields/type.h"
#include "engine/scene/scene_object.h"

/// Assets and templates for code that is not handed them by a field. Each file is read once a run.
namespace Piecemeal::Assets {
namespace Detail {

Asset& Load(std::string_view path, const WantedType& wanted);
Asset* FindResource(std::string_view path, const WantedType& wanted);
Asset& Create(const TypeInfo& type, std::string name);

}  // namespace Detail

/// The asset at `path` in its class's folder; raises a `ContentError` when it is missing or bad.
template <class T>
Ref<T> Load(std::string_view path) {
  return static_cast<T&>(Detail::Load(path, Piecemeal::Detail::Wanted<T>()));
}

/// The asset at `path` in "resources"; empty when there is none or, after an error line, when it is bad.
template <class T>
Ref<T> FindResource(std::string_view path) {
  return static_cast<T*>(Detail::FindResource(path, Piecemeal::Detail::Wanted<T>()));
}

/// A new asset with its defaults, which lasts until it is destroyed or the run ends.
template <class T>
Ref<T> Create(std::string name = {}) {
  return static_cast<T&>(Detail::Create(TypeOf<T>(), std::move(name)));
}

/// A new asset with its defaults, of the class whose creation-menu entry is `path`, named as the entry's
/// last step. Raises `ArgumentError` when no class has that entry.
Ref<Asset> CreateFromMenu(std::string_view path);

/// A new asset with the described fields of `original`.
template <class T>
Ref<T> Copy(Ref<T> original) {
  Asset& copy = Detail::Create(original->GetType(), original->Name());
  TypeInfo::CopyFields(copy, *original, {});
  return static_cast<T&>(copy);
}

/// The template at `path` in "templates", to be handed to `Instantiate`.
Ref<SceneObject> LoadTemplate(std::string_view path);

}  // namespace Piecemeal::Assets
