#pragma once

#include <string>

#include "arcade_idle/exchange/saving/saveable_entity.h"
#include "engine/scene/scene_object.h"
#include "engine/storage/records.h"

namespace Piecemeal::ArcadeIdle::Generic {

/// The timing of an `EntitySaver`: it loads at start, and writes at most once a second of game time.
/// A write that is held back is made at once when the game loses focus, quits or changes scene, and joins
/// any other record that goes to the file: records are then always on file as they stood at one moment,
/// and a payment cannot stay on file beside the upgrade that spent it.
class EntitySaverBase : public Component {
 public:
  static void Describe(Type<EntitySaverBase>& type);

  static constexpr float TimeBetweenSaves = 1;

  /// The record's key in the store; made from the object's name when content gives none.
  std::string key;

  /// Nothing is written before the load has finished; a save asked for until then follows it.
  void Save();
  /// A missing record is written as the default; a damaged one is logged and the fresh state kept. The
  /// component may ask for it before the saver's own start, which then loads nothing more.
  void Load();
  void Delete();

  bool HasLoaded() const { return _loaded; }
  /// The text that a write would store now.
  virtual std::string PresentRecord() = 0;

 protected:
  void Validate() override;
  void Start() override {
    if (!_loaded) Load();
  }
  void OnEnabled() override;
  void OnDisabled() override { Flush(); }
  void OnFocusChanged(bool hasFocus) override;

 private:
  virtual void ReadRecord() = 0;
  virtual std::string DefaultRecord() = 0;

  void Update() override;
  void Write();
  void Flush();

  bool _loaded = false;
  bool _saveQueued = false;
  float _currentTimer = 0;
};

/// Keeps the record of the `ISaveableEntity<T>` on its object in the record store.
template <class T>
class EntitySaver : public EntitySaverBase {
 private:
  void OnWake() override { _saveableEntity = object().template GetComponent<ISaveableEntity<T>>(); }
  void OnEnabled() override {
    EntitySaverBase::OnEnabled();
    _saveableEntity->OnSave.Add(WhileEnabled(), [this] { Save(); });
  }

  void ReadRecord() override { _saveableEntity->SetEntity(Records::Load<T>(key)); }
  std::string PresentRecord() override { return Records::Encode(_saveableEntity->GetEntity()); }
  std::string DefaultRecord() override { return Records::Encode(_saveableEntity->GetEntityDefault()); }

  Ref<ISaveableEntity<T>> _saveableEntity;
};

}  // namespace Piecemeal::ArcadeIdle::Generic
