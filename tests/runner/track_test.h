#pragma once

#include "runner/body/body_parts_controller.h"
#include "runner/flow/runner_signals.h"
#include "shell/flow/game_signals.h"
#include "support/game_test.h"

namespace Piecemeal::Runner {

/// A bare runner level. The character runs 10 units a second and has three pieces of armour and four
/// columns of ten one-unit pieces: the legs at x ∓0.3 from y 0 to 1, and the chest and the head above.
/// A ladder of five blocks, worth 1 to 1.4, starts at z 100.
class TrackTest : public GameTest {
 protected:
  using Body = BodyPart::Player::BodyPartsController;
  using Piece = BodyPart::Player::UnitPart;
  using GameSignals = Zuvel::GameSignals;
  using RunnerSignals = Zuvel::Runner::RunnerSignals;

  TrackTest();

  /// `player` holds members that change the character's object.
  void Open(std::string_view track = "", std::string_view player = R"("active": true)");
  static void StartRunning() { Fire<GameSignals::LevelStartSignal>(); }
  void RunTo(float z);

  static Ref<Body> TheBody() { return Find<Body>(); }
  static std::vector<Ref<Piece>> PiecesOf(std::string_view region) {
    return Named(region)->GetComponentsInChildren<Piece>();
  }
  /// Removes shown pieces from the region, the lowest first.
  static void Lose(int count, std::string_view region = "Player");
  static Vector3 PositionOf(std::string_view name) { return Named(name)->transform().Position(); }

  /// The levels that the results carried, in the order they were heard.
  std::vector<int> wins;
  std::vector<int> fails;
};

}  // namespace Piecemeal::Runner
