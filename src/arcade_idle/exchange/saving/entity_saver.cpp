/*
 * Decides when an entity's record is read and written. `Save` only queues a write and performs it
 * at once if the last one is long enough past; otherwise `Update` does so when the timer runs out.
 * `Flush` ignores the timer but still needs a finished load and a queued save.
 */
#include "arcade_idle/exchange/saving/entity_saver.h"

#include "engine/core/errors.h"
#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "engine/storage/store.h"

namespace Piecemeal::ArcadeIdle::Generic {

void EntitySaverBase::Describe(Type<EntitySaverBase>& type) {
  type.Field("key", &EntitySaverBase::key).Operation("Delete", &EntitySaverBase::Delete);
}

void EntitySaverBase::Validate() {
  if (!key.empty()) return;
  // The number comes from the saver's place, not from chance: a key that changed between runs would
  // lose its record.
  constexpr unsigned kNumbers = 100;
  unsigned number = 0;
  for (const char letter : object().GetScene().Name() + Label()) {
    // For the text "AB" this gives 65, then (65 * 31 + 66) % 100 = 81, so the key ends in "_81".
    number = (number * 31 + static_cast<unsigned char>(letter)) % kNumbers;
  }
  key = fmt::format("{}_{}", Name(), number);
}

void EntitySaverBase::Save() {
  _saveQueued = true;
  if (_loaded && _currentTimer <= 0) Write();
}

void EntitySaverBase::Load() {
  // Holds back writes while the record is read, so that a save raised by the entity meanwhile is
  // queued and cannot store a half-loaded state.
  _loaded = false;
  const bool isNew = !Records::HasKey(key);
  try {
    if (!isNew) ReadRecord();
  } catch (const ContentError& error) {
    Log::Error("{}", error.what());
  }
  if (isNew) Records::SaveEncoded(key, DefaultRecord());
  _loaded = true;
  if (isNew || _saveQueued) _currentTimer = TimeBetweenSaves;
  Flush();
}

void EntitySaverBase::Delete() { Records::Delete(key); }

void EntitySaverBase::OnEnabled() {
  Store::Current().beforeCommit.Add(WhileEnabled(), [this] { Flush(); });
}

void EntitySaverBase::OnFocusChanged(bool hasFocus) {
  if (!hasFocus) Flush();
}

void EntitySaverBase::Update() {
  _currentTimer -= Time::Delta();
  if (_currentTimer <= 0) Flush();
}

void EntitySaverBase::Flush() {
  if (_loaded && _saveQueued) Write();
}

void EntitySaverBase::Write() {
  _currentTimer = TimeBetweenSaves;
  // Cleared before the record is built, so that a save asked for during the build stays queued.
  _saveQueued = false;
  // After `Delete` the key is missing, so a pending write stores the default and does not bring
  // the deleted progress back.
  Records::SaveEncoded(key, Records::HasKey(key) ? PresentRecord() : DefaultRecord());
}

}  // namespace Piecemeal::ArcadeIdle::Generic
