#pragma once

#include <memory>
#include <string>

#include "engine/scene/component.h"

namespace Piecemeal::Zuvel {
class StorageManager;
}

namespace Piecemeal::ArcadeIdle::Global {

class LevelManager;

/// The level marker: only its presence in the store counts.
struct LevelEntity {
  static void Describe(Type<LevelEntity>&) {}
};

/// Keeps the marker of its level scene. It must stand before the `LevelManager`, whose start clears the
/// flag that it reads at its own.
class LevelSaver : public Component {
 public:
  static void Describe(Type<LevelSaver>& type);

  std::string key;             ///< Always the scene's name and "_".
  float forceSaveTimer = 15;   ///< Seconds between writes.
  float startSavingAfter = 5;  ///< Seconds of play before the first.

  virtual void DeleteData();
  virtual void TryLoadGame();
  virtual void SaveGame();
  virtual void SaveGameDefault();
  void LoadGame();

 protected:
  void Validate() override;
  void Start() override;
  void OnFocusChanged(bool hasFocus) override;

 private:
  void Update() override;

  Ref<LevelManager> _levelManager;
  std::shared_ptr<Zuvel::StorageManager> _storageManager;
  LevelEntity _levelEntity;
  float _timeSinceLastSave = 0;
};

}  // namespace Piecemeal::ArcadeIdle::Global
