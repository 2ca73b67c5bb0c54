/*
 * Keeps one level record per scene, read or created at start and rewritten on a timer and on loss
 * of focus. `SaveGame` stores `_levelEntity`, but only once the session has lasted long enough.
 */
#include "arcade_idle/exchange/saving/level_saver.h"

#include "arcade_idle/world/level/level_manager.h"
#include "engine/core/errors.h"
#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "engine/storage/records.h"
#include "shell/flow/storage_manager.h"

namespace Piecemeal::ArcadeIdle::Global {

void LevelSaver::Describe(Type<LevelSaver>& type) {
  type.Field("key", &LevelSaver::key)
      .Field("forceSaveTimer", &LevelSaver::forceSaveTimer)
      .Field("startSavingAfter", &LevelSaver::startSavingAfter)
      .Inject(&LevelSaver::_levelManager)
      .Inject(&LevelSaver::_storageManager);
}

void LevelSaver::Validate() { key = object().GetScene().Name() + "_"; }

void LevelSaver::Start() {
  // Has to come before the load: with the key gone, `TryLoadGame` takes the default branch and the
  // level begins afresh.
  if (_storageManager->InLevelTransition()) DeleteData();
  TryLoadGame();
}

void LevelSaver::DeleteData() { Records::Delete(key); }

void LevelSaver::TryLoadGame() {
  if (Records::HasKey(key)) {
    LoadGame();
  } else {
    SaveGameDefault();
  }
}

void LevelSaver::LoadGame() {
  try {
    _levelEntity = Records::Load<LevelEntity>(key);
  } catch (const ContentError& error) {
    // A record that cannot be read is logged, and play goes on.
    Log::Error("{}", error.what());
  }
}

void LevelSaver::SaveGame() {
  // Returns without resetting the timer, so `Update` tries again every frame. With a
  // `forceSaveTimer` of 10 and a `startSavingAfter` of 30, the first timed save comes at about 30
  // seconds and the next some 10 later.
  if (_levelManager->SessionTime() < startSavingAfter) return;
  _timeSinceLastSave = 0;
  Records::Save(key, _levelEntity);
}

// Not held back by `startSavingAfter`, so the key exists from the start.
void LevelSaver::SaveGameDefault() { Records::Save(key, LevelEntity{}); }

void LevelSaver::Update() {
  _timeSinceLastSave += Time::Delta();
  if (_timeSinceLastSave > forceSaveTimer) SaveGame();
}

void LevelSaver::OnFocusChanged(bool hasFocus) {
  if (!hasFocus) SaveGame();
}

}  // namespace Piecemeal::ArcadeIdle::Global
