#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace Piecemeal::ArcadeIdle::Helpers {

struct TimerEntity {
  static void Describe(Type<TimerEntity>& type);

  bool isActive = false;
  float time = 0;
};

class ITimerEntityHolder {
 public:
  virtual void SetTimer(const TimerEntity& timer) = 0;
  virtual TimerEntity GetTimer() const = 0;
  virtual TimerEntity GetDefaultTimer() const = 0;

 protected:
  ~ITimerEntityHolder() = default;
};

}  // namespace Piecemeal::ArcadeIdle::Helpers

namespace Piecemeal::ArcadeIdle::Global {

/// Gathers and hands out the records of timers, entry i for holder i. It writes nothing itself.
class TimerEntitySaver : public Component {
 public:
  static void Describe(Type<TimerEntitySaver>& type);

  void SetEntity(const std::vector<Helpers::TimerEntity>& timers);
  /// Both answer with the same list, which the next call refills.
  const std::vector<Helpers::TimerEntity>& GetEntity();
  const std::vector<Helpers::TimerEntity>& GetDefaultEntity();

 private:
  using Getter = Helpers::TimerEntity (Helpers::ITimerEntityHolder::*)() const;
  const std::vector<Helpers::TimerEntity>& Gather(Getter get);

  std::vector<Ref<Helpers::ITimerEntityHolder>> _timerEntityHolders;
  std::vector<Helpers::TimerEntity> _timerEntities;
};

}  // namespace Piecemeal::ArcadeIdle::Global
