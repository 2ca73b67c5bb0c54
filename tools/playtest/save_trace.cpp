/*
 * Each call prints the time and, for each loaded saver of the active scene, whatever state differs
 * from the last one printed; a new scene starts the list anew.
 */
#include "playtest/save_trace.h"

#include <fmt/core.h>

#include <cstdio>

#include "arcade_idle/exchange/saving/entity_saver.h"
#include "engine/core/time.h"
#include "engine/scene/scenes.h"
#include "engine/storage/store.h"

namespace Piecemeal::Playtest {

void SaveTrace::Print() {
  if (_scene.Get() != &Scenes::Active()) {
    _scene = Scenes::Active();
    _watched.clear();
    for (const auto& saver : Scenes::FindAll<ArcadeIdle::Generic::EntitySaverBase>(Inactive::Include)) {
      _watched.push_back({saver});
    }
  }
  fmt::print("time: {:.3f}\n", Time::Now(Clock::Real));
  for (auto& [saver, record, written] : _watched) {
    if (!saver || !saver->HasLoaded()) continue;
    const auto note = [&key = saver->key, &last = record](const std::string& state) {
      if (state != last) fmt::print("state: {}\t{}\n", key, last = state);
    };
    // What was written in this frame may be a state that it only passed through.
    const std::string* stored = Store::Current().Find(StoreTable::Records, saver->key);
    // If the store holds A while the game is at B, both are printed once; without `written`, A and
    // B would be printed in turn on every call.
    if (stored && *stored != written) note(written = *stored);
    note(saver->PresentRecord());
  }
  // A killed process loses what is still in its buffer.
  std::fflush(stdout);
}

}  // namespace Piecemeal::Playtest
