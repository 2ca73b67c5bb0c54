#pragma once

#include "engine/scene/component.h"
#include "engine/tween/ease.h"

namespace Piecemeal::Runner::BodyPart::Obstacle {

/// Punches a head to a local position and back, for ever.
class Hammer : public Component {
 public:
  static void Describe(Type<Hammer>& type);

  Vector3 localMoveTo = kZero;
  float hitDuration = 0.5f;
  float waitDuration = 1;  ///< Before the first blow only.
  Ref<Transform> hammer;
  Ease hitEase = Ease::Linear;

 private:
  void Start() override;
};

}  // namespace Piecemeal::Runner::BodyPart::Obstacle
