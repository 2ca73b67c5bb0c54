#pragma once

#include <cstddef>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace Piecemeal {

/// `dynamic_cast<T*>(from)`, for the walks over components that run every frame. A dynamic cast that
/// fails compares the names of the classes it passes, letter by letter. This casts once for each concrete
/// class it meets, and keeps where the `T` lies within that class, or that it has none. What it keeps is
/// true of the classes themselves, so unlike run-wide state it may outlive a run.
template <class T, class From, class Target = std::conditional_t<std::is_const_v<From>, const T, T>>
requires std::is_polymorphic_v<From> Target* CastTo(From* from) {
  using Byte = std::conditional_t<std::is_const_v<Target>, const std::byte, std::byte>;
  if (!from) return nullptr;
  struct Known {
    const std::type_info* type;
    std::ptrdiff_t offset;
    bool isA;
  };
  thread_local std::vector<Known> known;
  const std::type_info* type = &typeid(*from);
  auto* start = reinterpret_cast<Byte*>(from);
  auto found = known.begin();
  while (found != known.end() && found->type != type) ++found;
  if (found == known.end()) {
    Target* cast = dynamic_cast<Target*>(from);
    known.push_back({type, cast ? reinterpret_cast<Byte*>(cast) - start : 0, cast != nullptr});
    return cast;
  }
  return found->isA ? reinterpret_cast<Target*>(start + found->offset) : nullptr;
}

}  // namespace Piecemeal
