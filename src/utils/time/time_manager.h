#pragma once

#include <memory>

#include "engine/reactive/observable_list.h"

namespace Piecemeal::Tessavine::Utils {

/// One effect on the time scale. It lasts until it is disposed; dropping the handle ends nothing.
class ITimeHandle {
 public:
  virtual ~ITimeHandle() = default;

  /// Its present value, which eases from `base` to its target and back.
  virtual float EasedValue(float base) = 0;
  /// Eases it out from its full target over `ease` real seconds. A second call starts that again.
  virtual void Dispose(float ease = 0) = 0;
};

/// An effect whose target can be changed while it lasts.
class IActiveTimeHandle : public ITimeHandle {
 public:
  virtual void SetModifier(float modifier) = 0;
};

/// Slows, hastens or pauses the game by combining any number of handles, each eased in over `ease` real
/// seconds. While one exists it writes the time scale and the physics step after every `LateUpdate`;
/// otherwise it leaves them alone.
class TimeManager {
 public:
  static TimeManager& Instance();

  /// Multipliers combine into their product.
  static std::shared_ptr<ITimeHandle> ModifyTime(float multiplier, float ease = 0);
  static std::shared_ptr<IActiveTimeHandle> ModifyTimeActiveHandle(float initialMultiplier, float ease = 0);
  /// An override hides the multipliers and all earlier overrides.
  static std::shared_ptr<ITimeHandle> OverrideTime(float timeScale, float ease = 0);
  static std::shared_ptr<IActiveTimeHandle> OverrideTimeActiveHandle(float initialTimeScale, float ease = 0);
  static std::shared_ptr<ITimeHandle> PauseGame(float ease = 0);

  TimeManager();

  const float fixedTimeStep;  ///< The physics step at full speed.

 private:
  class TimeHandle;
  using HandleList = ObservableList<std::shared_ptr<ITimeHandle>>;

  void Remove(const std::shared_ptr<ITimeHandle>& handle);
  void RemoveOverride(const std::shared_ptr<ITimeHandle>& handle);
  void RemoveAtEndOfFrame(HandleList& list, const std::shared_ptr<ITimeHandle>& handle);
  void ShouldCalculateTimeScale();
  void RecalculateTimeScale();

  HandleList _handles;
  HandleList _overrideHandles;
  Subscription _timeScaleApply;
  Lifetime _lifetime;
};

}  // namespace Piecemeal::Tessavine::Utils
