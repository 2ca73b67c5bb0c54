/*
 * Places the children of an object in a line or a grid. Both arrangements walk the same children
 * twice: the first walk only measures or counts, the second hands each child its slot through
 * `Rect::PlaceIn`. Positions run from the middle of the area, y up.
 */
#include "engine/ui/layouts.h"

#include "engine/ui/text.h"

namespace Piecemeal {
namespace {

template <class Visitor>
void ForEachArranged(const Transform& parent, Visitor visitor) {
  for (int i = 0; i < parent.ChildCount(); ++i) {
    const SceneObject& child = parent.Child(i).object();
    const Ref<Graphic> graphic = child.GetComponent<Graphic>();
    if (!child.IsActive() || (graphic && graphic->IsBlank())) continue;
    if (const Ref<Rect> rect = child.GetComponent<Rect>()) visitor(*rect);
  }
}

/// The length that a child's text asks for, if it has one.
std::optional<float> TextLength(const Rect& rect, int axis) {
  const Ref<Text> text = rect.object().GetComponent<Text>();
  return text ? std::optional(text->NaturalSize()[axis]) : std::nullopt;
}

}  // namespace

void Layout::Describe(Type<Layout>& type) {
  type.Field("spacing", &Layout::spacing).Field("align", &Layout::align);
}

void LineLayout::Arrange(const Vector2& area) const {
  // Starts one spacing short, since n slots have only n - 1 gaps.
  float fixed = -spacing;
  float texts = 0;
  float sharers = 0;
  ForEachArranged(transform(), [&](const Rect& rect) {
    fixed += spacing + std::max(rect.size[_axis], 0.f);
    if (rect.size[_axis] > 0) return;
    const std::optional<float> length = TextLength(rect, _axis);
    texts += length.value_or(0);
    if (!length) ++sharers;
  });

  // Texts give way when the line is too short; they shrink to fit their slots.
  const float room = std::max(area[_axis] - fixed, 0.f);
  const float textScale = texts > room ? room / texts : 1;
  // In 300 units with a spacing of 10, a child of 100, a text of 80 and one sharer make `fixed`
  // 120 and `room` 180, so the sharer gets 100.
  const float share = sharers > 0 ? (room - texts * textScale) / sharers : 0;
  const float total = fixed + texts * textScale + share * sharers;

  const float direction = _axis == 0 ? 1 : -1;
  // Where the first slot begins: the left end of a row, the top of a column.
  float edge = align.In(area - total)[_axis] - direction * total / 2;
  ForEachArranged(transform(), [&](Rect& rect) {
    Vector2 slot = area;
    slot[_axis] = rect.size[_axis];
    if (slot[_axis] <= 0) {
      const std::optional<float> length = TextLength(rect, _axis);
      slot[_axis] = length ? *length * textScale : share;
    }
    Vector2 middle(0);
    middle[_axis] = edge + direction * slot[_axis] / 2;
    rect.PlaceIn(middle, slot);
    edge += direction * (slot[_axis] + spacing);
  });
}

void Grid::Describe(Type<Grid>& type) { type.Base<Layout>().Field("cell", &Grid::cell); }

void Grid::Arrange(const Vector2& area) const {
  int count = 0;
  ForEachArranged(transform(), [&](const Rect&) { ++count; });
  if (count == 0) return;

  const Vector2 step = cell + spacing;
  // With cells of 100 and a spacing of 10, a width of 320 gives 330 / 110 = 3 columns; the added
  // spacing stands for the gap that the last cell lacks.
  const int columns = Clamp(FloorToInt((area.x + spacing) / step.x), 1, count);
  // Rounds the rows up: 7 children in 3 columns take 3.
  const Vector2 block = Vector2(columns, (count + columns - 1) / columns) * step - spacing;
  const Vector2 rightAndDown(1, -1);
  const Vector2 first = align.In(area - block) - rightAndDown * (block - cell) / 2.f;
  int index = 0;
  ForEachArranged(transform(), [&](Rect& rect) {
    rect.PlaceIn(first + rightAndDown * Vector2(index % columns, index / columns) * step, cell);
    ++index;
  });
}

}  // namespace Piecemeal
