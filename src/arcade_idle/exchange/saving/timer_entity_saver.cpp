/*
 * Copies timer records between a list and the holders by position, so a changed order of
 * `_timerEntityHolders` hands records to other timers.
 */
#include "arcade_idle/exchange/saving/timer_entity_saver.h"

#include "engine/core/fields/type.h"

namespace Piecemeal::ArcadeIdle {

void Helpers::TimerEntity::Describe(Type<TimerEntity>& type) {
  type.Field("isActive", &TimerEntity::isActive).Field("time", &TimerEntity::time);
}

namespace Global {

using Helpers::ITimerEntityHolder;
using Helpers::TimerEntity;

void TimerEntitySaver::Describe(Type<TimerEntitySaver>& type) {
  type.Field("_timerEntityHolders", &TimerEntitySaver::_timerEntityHolders);
}

void TimerEntitySaver::SetEntity(const std::vector<TimerEntity>& timers) {
  // The shorter list decides: with three records and five holders, the last two holders keep their
  // state.
  for (size_t i = 0; i < std::min(timers.size(), _timerEntityHolders.size()); ++i) {
    _timerEntityHolders[i]->SetTimer(timers[i]);
  }
}

const std::vector<TimerEntity>& TimerEntitySaver::GetEntity() {
  return Gather(&ITimerEntityHolder::GetTimer);
}

const std::vector<TimerEntity>& TimerEntitySaver::GetDefaultEntity() {
  return Gather(&ITimerEntityHolder::GetDefaultTimer);
}

// `get` picks the holder method to call, so current and default records come out in the same order
// and number.
const std::vector<TimerEntity>& TimerEntitySaver::Gather(Getter get) {
  _timerEntities.clear();
  for (const Ref<ITimerEntityHolder>& holder : _timerEntityHolders)
    _timerEntities.push_back((*holder.*get)());
  return _timerEntities;
}

}  // namespace Global
}  // namespace Piecemeal::ArcadeIdle
