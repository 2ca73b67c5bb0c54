#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace Piecemeal {
namespace Detail {

/// Where the target class lies within each concrete class met so far: an open table, at most half full.
class KnownCasts {
 public:
  struct Entry {
    const std::type_info* type = nullptr;
    std::ptrdiff_t offset = 0;
    bool isA = false;
  };

  /// The entry for `type`, empty when it is new.
  Entry& For(const std::type_info* type) {
    Entry* entry = &Find(type);
    if (entry->type) return *entry;
    if (2 * (++_count) > _entries.size()) {
      std::vector<Entry> old(_entries.size() * 2);
      old.swap(_entries);
      for (const Entry& kept : old) {
        if (kept.type) Find(kept.type) = kept;
      }
      entry = &Find(type);
    }
    return *entry;
  }

 private:
  Entry& Find(const std::type_info* type) {
    const size_t mask = _entries.size() - 1;
    // The low bits of an address say little, as the descriptions of classes are aligned.
    size_t slot = (reinterpret_cast<std::uintptr_t>(type) >> 4) & mask;
    while (_entries[slot].type && _entries[slot].type != type) slot = (slot + 1) & mask;
    return _entries[slot];
  }

  std::vector<Entry> _entries = std::vector<Entry>(16);
  size_t _count = 0;
};

}  // namespace Detail

/// `dynamic_cast<T*>(from)`, for the walks over components that run every frame. A dynamic cast that
/// fails compares the names of the classes it passes, letter by letter. This casts once for each concrete
/// class it meets, and keeps where the `T` lies within that class, or that it has none. What it keeps is
/// true of the classes themselves, so unlike run-wide state it may outlive a run.
template <class T, class From, class Target = std::conditional_t<std::is_const_v<From>, const T, T>>
requires std::is_polymorphic_v<From> Target* CastTo(From* from) {
  using Byte = std::conditional_t<std::is_const_v<Target>, const std::byte, std::byte>;
  if (!from) return nullptr;
  thread_local Detail::KnownCasts known;
  const std::type_info* type = &typeid(*from);
  auto* start = reinterpret_cast<Byte*>(from);
  Detail::KnownCasts::Entry& entry = known.For(type);
  if (!entry.type) {
    Target* cast = dynamic_cast<Target*>(from);
    entry = {type, cast ? reinterpret_cast<Byte*>(cast) - start : 0, cast != nullptr};
    return cast;
  }
  return entry.isA ? reinterpret_cast<Target*>(start + entry.offset) : nullptr;
}

}  // namespace Piecemeal
