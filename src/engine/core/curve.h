#pragma once

#include <vector>

#include "engine/core/color.h"
#include "engine/core/maths.h"

namespace Piecemeal {

class ContentValue;

/// A value that runs through keys in straight lines and holds beyond the first and the last.
/// In content: `[[time, value], ...]`, or bare values that are spread evenly over 0..1.
template <class T>
class Keyed {
 public:
  struct Key {
    float time;
    T value;
  };

  static Keyed FromContent(const ContentValue& value);

  /// Keys are kept in order of time; one at a time that is taken replaces the old one.
  void AddKey(float time, const T& value);
  void Clear() { _keys.clear(); }
  const std::vector<Key>& Keys() const { return _keys; }
  bool IsEmpty() const { return _keys.empty(); }

  /// `T{}` without keys.
  T Evaluate(float time) const;

 private:
  std::vector<Key> _keys;
};

using Curve = Keyed<float>;
using Gradient = Keyed<Color>;

}  // namespace Piecemeal
