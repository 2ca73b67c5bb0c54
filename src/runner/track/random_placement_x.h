#pragma once

#include "engine/scene/component.h"

namespace Piecemeal::Runner::Level {

/// Starts its object at a random place across the track.
class RandomPlacementX : public Component {
 public:
  static void Describe(Type<RandomPlacementX>& type);

  float xLimit = 2.55f;  ///< The furthest from the world's centre line.

 private:
  void Start() override;
};

}  // namespace Piecemeal::Runner::Level
