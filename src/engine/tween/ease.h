#pragma once

namespace Piecemeal {

/// How a motion gathers and loses speed. `In` starts gently, `Out` ends gently; `Back` overshoots.
enum class Ease {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InCircular,
  OutCircular,
  InOutCircular,
  InBack,
  OutBack,
  InOutBack,
  InBounce,
  OutBounce,
  InOutBounce,
};

inline constexpr Ease kDefaultEase = Ease::OutQuad;

/// The share of the way that is covered after `progress` of the time; exactly 0 and 1 at the ends.
float Eased(Ease ease, float progress);

}  // namespace Piecemeal
