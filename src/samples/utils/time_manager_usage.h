#pragma once

#include <memory>

#include "engine/scene/component.h"
#include "utils/time/time_manager.h"

namespace Piecemeal::Tessavine::Utils::Samples {

/// Switches effects on the time scale, and shows the result on a turning and a bouncing object.
/// Its effects end with it.
class TimeManagerUsage final : public Component {
 public:
  static void Describe(Type<TimeManagerUsage>& type);

  std::shared_ptr<IActiveTimeHandle> modulatingHandle;

  /// Each switches its effect on or off. The argument lets a toggle call it, and is ignored.
  void Pause(bool);
  void SlowDown(bool);
  void SpeedUp(bool);
  void SpeedUpOverride(bool);
  void Modulating(bool);
  /// Sets the multiplier of the modulating effect, while that is on.
  void Slide(float value);

 private:
  void Update() override;
  void OnDestroyed() override;

  Ref<Transform> _rotator;
  Ref<Transform> _bouncer;
  std::shared_ptr<ITimeHandle> _pauseHandle;
  std::shared_ptr<ITimeHandle> _slowHandle;
  std::shared_ptr<ITimeHandle> _fastHandle;
  std::shared_ptr<ITimeHandle> _fastOverrideHandle;
};

}  // namespace Piecemeal::Tessavine::Utils::Samples
