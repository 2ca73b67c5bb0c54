#pragma once

#include <algorithm>
#include <vector>

#include "engine/reactive/subject.h"

namespace Piecemeal {

/// A list that tells when its length changes.
template <class T>
class ObservableList {
 public:
  const std::vector<T>& Items() const { return _items; }
  int Count() const { return static_cast<int>(_items.size()); }
  /// The new count after each addition and removal.
  Observable<int> CountChanges() const { return _countChanges; }

  void Add(T item) {
    _items.push_back(std::move(item));
    _countChanges.Push(Count());
  }

  /// Removes the first item that equals `item`, if there is one.
  void Remove(const T& item) {
    const auto found = std::ranges::find(_items, item);
    if (found == _items.end()) return;
    _items.erase(found);
    _countChanges.Push(Count());
  }

 private:
  std::vector<T> _items;
  Subject<int> _countChanges;
};

}  // namespace Piecemeal
