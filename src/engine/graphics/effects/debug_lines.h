#pragma once

#include <vector>

#include "engine/core/color.h"
#include "engine/core/maths.h"
#include "engine/scene/component.h"

namespace Piecemeal {

/// Shows the debug lines in its scene. Without one running, they are dropped and players never see them.
class DebugLines : public Component {
 public:
  struct Line {
    Vector3 from;
    Vector3 to;
    Color color;
    double endTime;
  };

  /// Lasts `seconds` of game time, and at least for this frame.
  static void Draw(const Vector3& from, const Vector3& to, const Color& color, float seconds = 0);

  const std::vector<Line>& Lines() const { return _lines; }

 private:
  void OnEnabled() override;
  void OnDisabled() override;
  void LateUpdate() override;

  std::vector<Line> _lines;
};

}  // namespace Piecemeal
