#pragma once

#include "engine/ui/rect.h"

namespace Piecemeal {

/// Arranges those children of its object that are active and have a `Rect`, each in a slot of its own.
/// A blank image or text takes no room.
class Layout : public Component {
 public:
  static void Describe(Type<Layout>& type);

  float spacing = 0;
  Anchor align;  ///< Where the slots gather when there is room to spare.

  virtual void Arrange(const Vector2& area) const = 0;
};

/// Slots in a line. A child with no length of its own takes that of its text, or else shares what is left.
class LineLayout : public Layout {
 public:
  void Arrange(const Vector2& area) const override;

 protected:
  explicit LineLayout(int axis) : _axis(axis) {}

 private:
  int _axis;
};

/// From left to right.
class Row : public LineLayout {
 public:
  Row() : LineLayout(0) {}
};

/// From the top down.
class Column : public LineLayout {
 public:
  Column() : LineLayout(1) {}
};

/// Equal cells in reading order, as many to a line as fit.
class Grid : public Layout {
 public:
  static void Describe(Type<Grid>& type);

  Vector2 cell{100, 100};

  void Arrange(const Vector2& area) const override;
};

}  // namespace Piecemeal
