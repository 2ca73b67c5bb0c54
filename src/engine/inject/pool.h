#pragma once

#include <algorithm>
#include <functional>
#include <vector>

#include "engine/scene/scene_object.h"

namespace Piecemeal {

/// Hands out copies of a template and takes them back as they are. It grows on demand and never shrinks.
template <class T>
class ObjectPool {
 public:
  explicit ObjectPool(Ref<T> original) : _original(original) {}

  Ref<T> Take() {
    while (!_idle.empty()) {
      const Ref<T> item = _idle.back();
      _idle.pop_back();
      if (item) return item;
    }
    return Instantiate(_original);
  }

  /// An item that is already back is not taken in again, or two users would get it.
  void Return(Ref<T> item) {
    if (std::ranges::find(_idle, item) == _idle.end()) _idle.push_back(item);
  }

  int IdleCount() const { return static_cast<int>(_idle.size()); }

 private:
  Ref<T> _original;
  std::vector<Ref<T>> _idle;
};

/// Makes products in the way that its installer chose.
template <class Product, class... Args>
class Factory {
 public:
  explicit Factory(std::function<Product(Args...)> create) : _create(std::move(create)) {}

  Product Create(Args... args) const { return _create(std::move(args)...); }

 private:
  std::function<Product(Args...)> _create;
};

}  // namespace Piecemeal
