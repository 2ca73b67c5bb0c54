#pragma once

#include <memory>

#include "engine/scene/component.h"

namespace Piecemeal::ArcadeIdle::Player {
class PlayerStorage;
}

namespace Piecemeal::UI::Floating {
class FloatingImageTextSpawner;
}

namespace Piecemeal::Zuvel {
class StorageManager;
}

namespace Piecemeal::Drennix::Player {

/// A component that adds to the run score.
class ScoreGiver : public Component {
 public:
  static void Describe(Type<ScoreGiver>& type);

 protected:
  /// Adds the points and floats them up from `position`, with the icon of the wallet's default kind.
  void GiveScore(int points, const Vector3& position);

  Ref<ArcadeIdle::Player::PlayerStorage> _playerStorage;

 private:
  std::shared_ptr<Zuvel::StorageManager> _storageManager;
  Ref<UI::Floating::FloatingImageTextSpawner> _floating;
};

}  // namespace Piecemeal::Drennix::Player
