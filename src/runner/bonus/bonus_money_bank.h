#pragma once

#include <memory>

#include "engine/scene/component.h"

namespace Piecemeal {
class SignalBus;
}

namespace Piecemeal::Drennix::Global {

/// Opens its door when the character gets to the end of the bonus zone.
class BonusMoneyBank : public Component {
 public:
  static void Describe(Type<BonusMoneyBank>& type);

  Ref<Transform> door;
  Vector3 openRotation = kZero;  ///< World Euler angles.
  Event<> onOpen;                ///< For effects.

  void OpenChest();

 private:
  void Start() override;

  std::shared_ptr<SignalBus> _signalBus;
};

}  // namespace Piecemeal::Drennix::Global
