#pragma once

#include <memory>

#include "engine/scene/component.h"

namespace Piecemeal {
class Button;
class View;
}  // namespace Piecemeal

namespace Piecemeal::Zuvel {
class LevelLoader;
class StorageManager;
}  // namespace Piecemeal::Zuvel

namespace Piecemeal::ArcadeIdle::Checkpoint {
class CameraCheckpointController;
}

namespace Piecemeal::ArcadeIdle::Global {
class LevelManager;
}

namespace Piecemeal::ArcadeIdle::Trigger {
class ResourceTriggerBase;
}

namespace Piecemeal::ArcadeIdle::Wiring {

/// Completes the level when its last station is paid, in this run or an earlier one. The camera flies to
/// the landmark, and the view that follows leads to the next level.
class LevelFinish : public Component {
 public:
  static void Describe(Type<LevelFinish>& type);

  Ref<Trigger::ResourceTriggerBase> station;  ///< Without one, wire an event to `Finish`.
  Ref<Transform> landmark;
  Ref<View> view;
  Ref<Button> button;
  float viewDelay = 2.2f;  ///< Seconds.
  Event<> onFinished;

  /// Does nothing the second time.
  void Finish();

 private:
  void OnEnabled() override;
  void Update() override;

  Ref<Global::LevelManager> _levelManager;
  Ref<Checkpoint::CameraCheckpointController> _camera;
  Ref<Zuvel::LevelLoader> _levelLoader;
  std::shared_ptr<Zuvel::StorageManager> _storageManager;
  bool _finished = false;
};

}  // namespace Piecemeal::ArcadeIdle::Wiring
