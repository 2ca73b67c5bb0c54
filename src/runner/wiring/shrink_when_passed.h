#pragma once

#include "engine/scene/component.h"

namespace Piecemeal::Zuvel::Runner {

/// Shrinks a tall thing on the track away once it is behind the runner, where it would block the view.
class ShrinkWhenPassed : public Component {
 public:
  static void Describe(Type<ShrinkWhenPassed>& type);

  Ref<Transform> runner;
  float margin = 1.5f;  ///< How far beyond this object the runner must be.

 private:
  void Update() override;
};

}  // namespace Piecemeal::Zuvel::Runner
