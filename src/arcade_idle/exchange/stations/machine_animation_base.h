#pragma once

#include <functional>

#include "engine/scene/component.h"

namespace Piecemeal::Project::Scripts::Project::Generic {

/// What a converter station's machine shows as it works. The steps of this base never call back; a step
/// may be given no callback.
class MachineAnimationBase : public Component {
 public:
  using Callback = std::function<void()>;

  /// The player starts to hand the goods over.
  virtual void InputAnimation(const Callback& /*onComplete*/) {}
  /// A unit has arrived; the callback makes the station pay out.
  virtual void ProcessAnimation(const Callback& /*onComplete*/) {}
  /// The station pays out.
  virtual void OutputAnimation(const Callback& /*onComplete*/) {}
};

}  // namespace Piecemeal::Project::Scripts::Project::Generic
