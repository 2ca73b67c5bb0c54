#pragma once

#include <vector>

#include "engine/core/per_run.h"
#include "engine/core/ref.h"

namespace Piecemeal {

/// The running components of one class, in the order in which they were enabled. Each adds and removes
/// itself.
template <class T>
class Running {
 public:
  static void Add(T& component) { PerRun<Running>()._components.push_back(&component); }
  static void Remove(T& component) { std::erase(PerRun<Running>()._components, &component); }

  /// Not to be walked across a call that may enable or disable one.
  static const std::vector<T*>& All() { return PerRun<Running>()._components; }
  static Ref<T> Newest() { return All().empty() ? nullptr : All().back(); }

 private:
  std::vector<T*> _components;
};

}  // namespace Piecemeal
