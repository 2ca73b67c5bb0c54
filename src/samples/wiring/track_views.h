#pragma once

#include "engine/scene/component.h"

namespace Piecemeal {

namespace Zuvel::PathCreator {
class ComplexPathFollower;
}
namespace Zuvel::Runner {
class TrackBuilder;
}

/// Makes a follower's path visible: a plank below this object for each point, and the debug lines of the
/// path and its active node. Needs an object of its own.
class PathView final : public Component {
 public:
  static void Describe(Type<PathView>& type);

  Ref<Zuvel::PathCreator::ComplexPathFollower> follower;
  Ref<SceneObject> plank;

  /// Rebuilds the path and lays the planks anew.
  void Lay();

 private:
  void Start() override { Lay(); }
  void Update() override;
};

/// Places the pieces that a builder lists below this object, each at the object "Exit" of the one before.
/// Needs an object of its own.
class TrackLayout final : public Component {
 public:
  static void Describe(Type<TrackLayout>& type);

  Ref<Zuvel::Runner::TrackBuilder> firstBuilder;  ///< Optional; laid out at the start.

  /// Replaces the track with a newly generated one, and logs its pieces.
  void LayOut(Ref<Zuvel::Runner::TrackBuilder> builder);

 private:
  void Start() override;
};

}  // namespace Piecemeal
