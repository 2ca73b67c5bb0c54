#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/fields/type.h"

namespace Piecemeal {

/// The component and asset classes that content may name.
class TypeRegistry {
 public:
  template <class... Types>
  void Add() {
    (Add(TypeOf<Types>()), ...);
  }

  /// Finds a class by its name, led by as many of its namespaces as make it unique
  /// ("Windmill", "Farm.Windmill"). Fails at `place` when there is none or several.
  const TypeInfo& Find(std::string_view name, const ContentValue& place) const;
  std::vector<const TypeInfo*> All() const;
  /// The class made through the creation-menu entry `path`, or null.
  const TypeInfo* FindByMenuEntry(std::string_view path) const;

  /// Whether `name` is the class's name, with or without namespaces.
  static bool IsCalled(const TypeInfo& type, std::string_view name);

 private:
  void Add(const TypeInfo& type);

  std::multimap<std::string, const TypeInfo*, std::less<>> _bySimpleName;
};

}  // namespace Piecemeal
