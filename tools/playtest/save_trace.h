#pragma once

#include <string>
#include <vector>

#include "engine/core/ref.h"

namespace Piecemeal {
class Scene;
namespace ArcadeIdle::Generic {
class EntitySaverBase;
}
}  // namespace Piecemeal

namespace Piecemeal::Playtest {

/// Tells whoever kills the game what it should have kept: the time, and the state behind each saved record
/// whenever that changes, written or not.
class SaveTrace {
 public:
  /// Prints "time: S", then "state: KEY", a tab and the record for each change. Call it after every frame,
  /// and before each commit, so that what is written has always been printed first.
  void Print();

 private:
  struct Watched {
    Ref<ArcadeIdle::Generic::EntitySaverBase> saver;
    std::string record;
    std::string written;
  };

  Ref<Scene> _scene;
  std::vector<Watched> _watched;
};

}  // namespace Piecemeal::Playtest
