#pragma once

#include <memory>

#include "engine/scene/component.h"

namespace Piecemeal {
class SignalBus;
}

namespace Piecemeal::Zuvel::Runner {

/// Moves the character's steering object sideways, within a band, as the player drags: a unit for every 60
/// reference pixels of drag at a time scale of 1, whatever the frame rate.
class SidewaysMover : public Component {
 public:
  static void Describe(Type<SidewaysMover>& type);

  Ref<Transform> target;
  /// The most drag that counts, in reference pixels in a sixtieth of a second.
  float deltaMoveMax = 50;
  float moveMax = 2;  ///< Half the band's width, in local units.
  bool canMoveFromStart = true;

  /// The last frame's step.
  float SideMove() const { return _sideMove; }
  void StartMove() { _canMove = true; }
  void StopMove() { _canMove = false; }
  void MultiplySwerve(float multiplier) { deltaMoveMax *= multiplier; }

 private:
  /// This frame's drag, in the pixels of a screen of 1080 × 1920.
  virtual Vector2 MoveFactor() const = 0;

  void OnEnabled() override;
  void Start() override;
  void Update() override;

  std::shared_ptr<SignalBus> _signalBus;
  bool _canMove = false;
  float _sideMove = 0;
};

}  // namespace Piecemeal::Zuvel::Runner
