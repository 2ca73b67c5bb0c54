#include "arcade_idle/wiring/level_finish.h"

#include <limits>

#include "arcade_idle/exchange/stations/resource_trigger_base.h"
#include "arcade_idle/world/checkpoints/camera_fly_to.h"
#include "arcade_idle/world/level/level_manager.h"
#include "engine/scene/timers.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/view.h"
#include "shell/flow/storage_manager.h"
#include "shell/loading/level_loader.h"

namespace Piecemeal::ArcadeIdle::Wiring {

void LevelFinish::Describe(Type<LevelFinish>& type) {
  type.Field("station", &LevelFinish::station)
      .Required("landmark", &LevelFinish::landmark)
      .Required("view", &LevelFinish::view)
      .Required("button", &LevelFinish::button)
      .Field("viewDelay", &LevelFinish::viewDelay)
      .Field("onFinished", &LevelFinish::onFinished)
      .Inject(&LevelFinish::_levelManager)
      .Inject(&LevelFinish::_camera)
      .Inject(&LevelFinish::_levelLoader)
      .Inject(&LevelFinish::_storageManager)
      .Operation("Finish", &LevelFinish::Finish);
}

void LevelFinish::OnEnabled() {
  // The level manager has raised the counter already; the shell's next-level signal would raise it again.
  button->onClick.Add(WhileEnabled(),
                      [this] { _levelLoader->LoadNextLevel(_storageManager->CurrentLevel()); });
}

// Asked each frame because a record that says "paid" loads before the level manager has started the level.
void LevelFinish::Update() {
  if (station && station->IsPaid()) Finish();
}

void LevelFinish::Finish() {
  if (std::exchange(_finished, true)) return;
  _levelManager->LevelComplete();
  onFinished.Fire();
  _camera->Show(landmark, {}, std::numeric_limits<float>::infinity(), {});
  Timers::After(this, viewDelay, [this] { view->Show(); });
}

}  // namespace Piecemeal::ArcadeIdle::Wiring
