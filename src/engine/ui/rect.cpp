/*
 * Turns content into anchors and keeps objects at their place in the parent. `PlaceIn` works out
 * the place afresh, but moves the transform only by the change.
 */
#include "engine/ui/rect.h"

namespace Piecemeal {

Anchor Anchor::FromContent(const ContentValue& value) {
  if (!value.IsText()) return {Read<Vector2>(value)};
  static constexpr std::string_view kNames[] = {"BottomLeft", "Bottom",  "BottomRight", "Left",    "Middle",
                                                "Right",      "TopLeft", "Top",         "TopRight"};
  // The order of the names matters: `TopLeft` has index 6, so column 0 and row 2, which gives (0,
  // 1).
  const size_t index = value.AsChoice(kNames);
  return {Vector2(index % 3, index / 3) / 2.f};
}

void Rect::Describe(Type<Rect>& type) {
  type.Field("size", &Rect::size)
      .Field("anchor", &Rect::anchor)
      .Field("pivot", &Rect::pivot)
      .Field("at", &Rect::at)
      // Described so that the copy of an object that was laid out is not moved a second time.
      .Field("laidOutAt", &Rect::_laidOutAt);
}

void Rect::PlaceIn(const Vector2& middle, const Vector2& area) {
  for (const int axis : {0, 1}) {
    // In an area of 200, a size of -20 gives 180.
    _laidOutSize[axis] = size[axis] > 0 ? size[axis] : std::max(area[axis] + size[axis], 0.f);
  }
  const Vector2 place = middle + anchor.In(area) - pivot.value_or(anchor).In(_laidOutSize) + at;
  // An object that code has moved by 5 keeps those 5.
  const Vector2 change = place - std::exchange(_laidOutAt, place);
  transform().SetLocalPosition(transform().LocalPosition() + Vector3(change, 0));
}

}  // namespace Piecemeal
