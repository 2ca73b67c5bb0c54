/*
 * Resolves the class names found in content, full or shortened, to class descriptions. Classes
 * sharing a simple name sit together in a multimap, and their full names decide between them. Only
 * pointers are stored, so a description must outlive the registry.
 */
#include "engine/core/fields/type_registry.h"

#include <fmt/core.h>

#include <algorithm>

namespace Piecemeal {

const TypeInfo& TypeRegistry::Find(std::string_view name, const ContentValue& place) const {
  const TypeInfo* found = nullptr;
  // Without a dot, `npos + 1` wraps to 0 and the whole name is the key.
  const auto [first, last] = _bySimpleName.equal_range(name.substr(name.rfind('.') + 1));
  for (auto it = first; it != last; ++it) {
    const TypeInfo& type = *it->second;
    if (type.fullName == name) return type;
    // A class added twice does not clash with itself.
    if (!IsCalled(type, name) || found == &type) continue;
    if (found) place.Fail(fmt::format("\"{}\" may be {} or {}", name, found->fullName, type.fullName));
    found = &type;
  }
  if (!found) place.Fail(fmt::format("unknown type \"{}\"", name));
  return *found;
}

std::vector<const TypeInfo*> TypeRegistry::All() const {
  std::vector<const TypeInfo*> types;
  for (const auto& [name, type] : _bySimpleName) types.push_back(type);
  return types;
}

const TypeInfo* TypeRegistry::FindByMenuEntry(std::string_view path) const {
  // Classes without a menu entry hold an empty one, which an empty path would match.
  if (path.empty()) return nullptr;
  const auto found = std::ranges::find(
      _bySimpleName, path, [](const auto& entry) { return std::string_view(entry.second->menuEntry); });
  return found == _bySimpleName.end() ? nullptr : found->second;
}

bool TypeRegistry::IsCalled(const TypeInfo& type, std::string_view name) {
  const std::string& full = type.fullName;
  // The dot check refuses partial words: "mill" ends "Farm.Windmill" but follows a "d".
  return full.ends_with(name) && (full.size() == name.size() || full[full.size() - name.size() - 1] == '.');
}

void TypeRegistry::Add(const TypeInfo& type) { _bySimpleName.emplace(type.name, &type); }

}  // namespace Piecemeal
