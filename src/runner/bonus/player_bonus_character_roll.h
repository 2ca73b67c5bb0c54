#pragma once

#include <memory>

#include "runner/bonus/score_giver.h"

namespace Piecemeal {
class SignalBus;
}

namespace Piecemeal::Marvesk::Runner {
class SimplePlayerMover;
}

namespace Piecemeal::Runner::BodyPart::Player {
class BodyPartsController;
}

namespace Piecemeal::Runner::Input {
class SwerveInputMovementGesture;
}

namespace Piecemeal::Drennix::Player {

class ArmorController;
class GunController;

/// The end of a run: the character rolls on at twice its speed, shedding its armour and then its pieces,
/// and the level is won with the last. Reaching the bank scores 100, and each piece shed there 5.
class PlayerBonusCharacterRoll : public ScoreGiver {
 public:
  static void Describe(Type<PlayerBonusCharacterRoll>& type);

  Ref<Transform> roll;  ///< Hidden at start.

  void OnBonusReached();
  void OnBonusComplete();

 private:
  void OnEnabled() override;
  void Start() override;
  void BeginRoll();
  void Halt();
  void Score(int points);
  Routine ReleaseAllRoutine();
  Routine ReleaseArmorsRoutine();
  Routine ReleasePartsRoutine();

  Ref<Runner::BodyPart::Player::BodyPartsController> _bodyPartsController;
  Ref<ArmorController> _armorController;
  Ref<Marvesk::Runner::SimplePlayerMover> _playerMover;
  Ref<GunController> _gunController;
  std::shared_ptr<SignalBus> _signal;
  Ref<Runner::Input::SwerveInputMovementGesture> _swerveInputMovement;
  bool _bonusComplete = false;
  Cadence _turns;  ///< When the roll sheds its next armour piece or piece.
};

}  // namespace Piecemeal::Drennix::Player
