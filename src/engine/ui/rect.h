#pragma once

#include <optional>

#include "engine/scene/scene_object.h"

namespace Piecemeal {

/// A point of a rectangle, from (0, 0) at the bottom left to (1, 1). Content may also name it: "TopLeft".
struct Anchor {
  static Anchor FromContent(const ContentValue& value);

  Vector2 share{0.5f, 0.5f};

  /// Where it lies in a rectangle of that size, from the middle.
  Vector2 In(const Vector2& size) const { return (share - 0.5f) * size; }
};

/// Gives an interface object a size and a place in its parent; an object without one fills its parent.
///
/// The object's origin is the rectangle's middle. Layout only adds the changes of that place to the local
/// position, so code may move, turn and scale the object through its transform like any other.
class Rect : public Component {
 public:
  static void Describe(Type<Rect>& type);

  Vector2 size{0};              ///< A length of 0 or less is the parent's, shortened by that much.
  Anchor anchor;                ///< The point of the parent that it holds on to.
  std::optional<Anchor> pivot;  ///< Its own point that lies there; by default the same one.
  Vector2 at{0};                ///< The offset from there.

  /// Its size as last laid out.
  Vector2 Size() const { return _laidOutSize; }

  /// Takes its place in an area whose middle lies at `middle` in the parent's units.
  void PlaceIn(const Vector2& middle, const Vector2& area);

 private:
  Vector2 _laidOutSize{0};
  Vector2 _laidOutAt{0};
};

}  // namespace Piecemeal
