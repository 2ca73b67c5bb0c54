#pragma once

#include <string>
#include <vector>

#include "engine/animation/animation_clip.h"

namespace Piecemeal {

/// What to play and how to fade into it. Transitions with the same clips in the same places share a state.
struct Transition {
  /// A clip, and the parameters at which it plays alone.
  struct Point {
    Ref<AnimationClip> clip;
    Vector2 at{0, 0};

    bool operator==(const Point&) const = default;
  };

  bool IsEmpty() const { return points.empty(); }

  std::vector<Point> points;
  float fade = 0.25f;  ///< Seconds for a whole fade.
  float speed = 1;
};

/// In content: `"hero#Roll"`, or `{"clip": "hero#Roll", "fade": 0.1, "speed": 2}`.
struct ClipTransition : Transition {
  static ClipTransition FromContent(const ContentValue& value);
};

/// In content: `{"blend": [[0, "hero#Idle"], [1, "hero#Run"]]}`, with "fade" and "speed" if wanted.
struct BlendTransition1D : Transition {
  static BlendTransition1D FromContent(const ContentValue& value);
};

/// In content: `{"blend": [[[0, 0], "hero#Idle"], [[0, 1], "hero#Run"]]}`, likewise.
struct BlendTransition2D : Transition {
  static BlendTransition2D FromContent(const ContentValue& value);
};

/// The joints that a layer may drive, each with all below it; without any, all of them.
/// In content: a list of names.
struct AnimationMask {
  static AnimationMask FromContent(const ContentValue& value);

  std::vector<std::string> joints;
};

}  // namespace Piecemeal
