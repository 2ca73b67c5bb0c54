/*
 * Runs the end of a level from two signals. Crossing the end of the track starts, after a short
 * pause, one routine that sheds the worn armour, then the visible body pieces, and finally fires
 * the level-complete signal. Reaching the bank stops the movement but not that routine; it sets a
 * flag that makes pieces shed from then on score. Both shedding steps share one cadence, which is
 * renewed before the routine starts.
 */
#include "runner/bonus/player_bonus_character_roll.h"

#include <algorithm>

#include "engine/inject/signal_bus.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/timers.h"
#include "engine/tween/transform_tweens.h"
#include "runner/body/body_parts_controller.h"
#include "runner/flow/runner_signals.h"
#include "runner/gear/armor_controller.h"
#include "runner/gear/gun_controller.h"
#include "runner/movement/simple_player_mover.h"
#include "runner/movement/swerve_input_gesture.h"
#include "shell/flow/game_signals.h"

namespace Piecemeal::Drennix::Player {
namespace {

constexpr float kPauseSeconds = 0.1f;
constexpr float kSpeedFactor = 2;
constexpr double kSecondsPerArmor = 0.3;
constexpr double kSecondsPerPiece = 0.05;
constexpr float kCentringSeconds = 0.5f;
constexpr int kBankScore = 100;
constexpr int kPieceScore = 5;

}  // namespace

using Runner::BodyPart::Player::UnitPart;
using Zuvel::Runner::RunnerSignals;

void PlayerBonusCharacterRoll::Describe(Type<PlayerBonusCharacterRoll>& type) {
  using Self = PlayerBonusCharacterRoll;
  type.Base<ScoreGiver>()
      .Field("roll", &Self::roll)
      .Inject(&Self::_bodyPartsController)
      .Inject(&Self::_armorController)
      .Inject(&Self::_playerMover)
      .Inject(&Self::_gunController)
      .Inject(&Self::_signal);
}

void PlayerBonusCharacterRoll::OnEnabled() {
  _signal->Subscribe<RunnerSignals::BonusReachedSignal>(WhileEnabled(), [this] { OnBonusReached(); });
  _signal->Subscribe<RunnerSignals::BonusCompleteSignal>(WhileEnabled(), [this] { OnBonusComplete(); });
}

void PlayerBonusCharacterRoll::Start() {
  // The steering is looked up under the mover instead of injected, so it must sit among that
  // object's children; later steps use it without a check.
  _swerveInputMovement =
      _playerMover->object().GetComponentInChildren<Runner::Input::SwerveInputMovementGesture>();
  if (roll) roll->object().SetActive(false);
}

void PlayerBonusCharacterRoll::OnBonusReached() {
  Timers::After(this, kPauseSeconds, [this] { BeginRoll(); });
}

void PlayerBonusCharacterRoll::BeginRoll() {
  // Armour earned just before the finish must not switch the gun on and the body off once the roll has them.
  _armorController->CancelSwitchOver();
  _turns = Cadence();
  StartRoutine(ReleaseAllRoutine());
  _gunController->SetActive(false);
  _bodyPartsController->SetActive(true);
  _playerMover->MultiplySpeed(kSpeedFactor);
  _swerveInputMovement->MultiplySwerve(kSpeedFactor);
}

void PlayerBonusCharacterRoll::OnBonusComplete() {
  Score(kBankScore);
  Halt();
  // The shedding routine goes on and reads this flag at each piece. With 12 pieces left, the
  // bank's 100 and 12 x 5 make 160 points.
  _bonusComplete = true;
  Tweens::LocalMove(_swerveInputMovement->transform(), Axis::X, 0, kCentringSeconds);
}

Routine PlayerBonusCharacterRoll::ReleaseAllRoutine() {
  _playerMover->StartRun();
  _swerveInputMovement->StartMove();
  // Empty lists pass straight through, so a character with nothing to shed still completes the
  // level.
  co_await ReleaseArmorsRoutine();
  co_await ReleasePartsRoutine();
  // Needed when the last piece goes before the bank is reached; otherwise the bank has already
  // stopped the run.
  Halt();
  _signal->Fire<Zuvel::GameSignals::LevelCompleteSignal>();
}

Routine PlayerBonusCharacterRoll::ReleaseArmorsRoutine() {
  const std::vector<Ref<SceneObject>> armors = _armorController->ArmorObjects();
  std::vector<size_t> worn;
  for (size_t i = 0; i < armors.size(); ++i) {
    if (armors[i]->IsActiveInHierarchy()) worn.push_back(i);
  }
  // The last earned goes first: with 0, 1 and 2 worn, the order is 2, 1, 0. ReleaseArmor copies
  // the object, so the hiding comes after it.
  for (; !worn.empty(); worn.pop_back()) {
    _armorController->ReleaseArmor(static_cast<int>(worn.back()));
    armors[worn.back()]->SetActive(false);
    // The routine waits only when Next returns false, so several pieces can go without a pause
    // between them.
    if (!_turns.Next(kSecondsPerArmor)) co_await _turns.Wait();
  }
}

Routine PlayerBonusCharacterRoll::ReleasePartsRoutine() {
  std::vector<Ref<UnitPart>> shown = _bodyPartsController->UnitParts();
  // Parts already hidden are dropped here, so they are neither copied nor scored.
  std::erase_if(shown, std::not_fn(&UnitPart::IsActive));
  for (; !shown.empty(); shown.pop_back()) {
    shown.back()->MakeCopyAndRelease();
    shown.back()->Remove();
    if (_bonusComplete) Score(kPieceScore);
    if (!_turns.Next(kSecondsPerPiece)) co_await _turns.Wait();
  }
}

void PlayerBonusCharacterRoll::Halt() {
  _playerMover->StopRun();
  _swerveInputMovement->StopMove();
}

void PlayerBonusCharacterRoll::Score(int points) { GiveScore(points, transform().Position() + 2.f * kUp); }

}  // namespace Piecemeal::Drennix::Player
