/*
 * Presents the result of a win in stages, each started by the end of the one before. Prepare must
 * come first: it resets the shown numbers and stores the targets. Show then grows the panel,
 * CountUp runs both counters, and the end of the score count calls the caller back and launches
 * the coins. Each coin scatters, flies to the counter and fires a currency signal on arrival.
 */
#include "shell/screens/final_score_ui.h"

#include <algorithm>

#include "engine/core/random.h"
#include "engine/tween/transform_tweens.h"
#include "shell/flow/game_signals.h"

namespace Piecemeal::Zuvel {
namespace {

constexpr float kEntityCountSeconds = 0.5f;
constexpr float kScoreCountSeconds = 0.25f;
constexpr int kPointsPerCoin = 10;
constexpr int kMostCoins = 20;
constexpr float kLongestCoinDelay = 0.5f;
constexpr float kScatterSeconds = 0.5f;
constexpr float kFlightSeconds = 0.5f;
constexpr float kPulseScale = 1.25f;
constexpr float kPulseSeconds = 0.2f;

void Pulse(Ref<Transform> counter) {
  // Coins can land while an earlier pulse still runs. Stopping it and going back to full size
  // keeps the scale from creeping up with each coin.
  Tweens::Kill(counter);
  counter->SetLocalScale(kOne);
  Tweens::Scale(counter, kPulseScale, kPulseSeconds).OnComplete(counter, [counter] {
    Tweens::Scale(counter, kOne, kPulseSeconds);
  });
}

}  // namespace

void FinalScoreUI::Describe(Type<FinalScoreUI>& type) {
  type.Field("scorePnlOpenDuration", &FinalScoreUI::scorePnlOpenDuration)
      .Field("spreadFactor", &FinalScoreUI::spreadFactor)
      .Required("entityText", &FinalScoreUI::entityText)
      .Required("scoreText", &FinalScoreUI::scoreText)
      .Required("currencyTransform", &FinalScoreUI::currencyTransform)
      .Required("finalCurrencyTransform", &FinalScoreUI::finalCurrencyTransform)
      .Required("currencyPrefab", &FinalScoreUI::currencyPrefab)
      .Inject(&FinalScoreUI::_utils)
      .Inject(&FinalScoreUI::_storageManager)
      .Inject(&FinalScoreUI::_signalBus)
      .Inject(&FinalScoreUI::_hapticsManager);
}

void FinalScoreUI::SetEntityScore(int score) {
  _entityScore = score;
  entityText->SetText("x" + ToText(score));
}

void FinalScoreUI::SetCurrentScore(int score) {
  _currentScore = score;
  scoreText->SetText(ToText(score));
}

void FinalScoreUI::Prepare(int entityScore, int currentScore) {
  // Stopping the growth tween keeps its completion from starting a count, and disposing of the
  // counts keeps an old payOut from running against the new targets.
  Tweens::Kill(&transform());
  _entityCount.Dispose();
  _scoreCount.Dispose();

  SetEntityScore(0);
  SetCurrentScore(0);
  _finalEntityScore = entityScore;
  _finalCurrentScore = currentScore;
  transform().SetLocalScale(kZero);
}

void FinalScoreUI::Show(std::function<void()> onComplete) {
  transform().SetLocalScale(kZero);
  Tweens::Scale(transform(), kOne, scorePnlOpenDuration).OnComplete(this, [this, onComplete] {
    CountUp(onComplete);
  });
}

void FinalScoreUI::CountUp(const std::function<void()>& onComplete) {
  const auto showEntities = [this](int score) { SetEntityScore(score); };
  const auto showScore = [this](int score) { SetCurrentScore(score); };
  // The caller hears first, then the coins go, so onComplete does not wait for them to land. The
  // coin count uses the final score, not the number on show.
  const auto payOut = [this, onComplete] {
    if (onComplete) onComplete();
    CollectCoins(_finalCurrentScore, kPointsPerCoin);
  };
  // Both counts start together, and only the score count carries payOut; the entity count has no
  // say in when the coins fly.
  _entityCount = StartRoutine(
      _utils->IncrementScore(_entityScore, _finalEntityScore, kEntityCountSeconds, showEntities));
  _scoreCount = StartRoutine(
      _utils->IncrementScore(_currentScore, _finalCurrentScore, kScoreCountSeconds, showScore, payOut));
}

void FinalScoreUI::CollectCoins(int coins, int scale) {
  // Division drops the remainder: 137 points at a scale of 10 give 13 coins, 9 give none, and 350
  // give 35, cut to 20. A scale of 0 is caught before the division, and a negative count launches
  // nothing.
  const int count = scale == 0 ? 0 : std::min(coins / scale, kMostCoins);
  for (int i = 0; i < count; ++i) LaunchCoin();
}

void FinalScoreUI::LaunchCoin() {
  const Vector3 start = currencyTransform->Position();
  const Ref<SceneObject> coin = Instantiate(currencyPrefab, {transform(), start, kNoRotation});
  const Vector3 offset{Random::Range(-spreadFactor, spreadFactor), Random::Range(-spreadFactor, spreadFactor),
                       0};
  // The counter's position is read when the flight begins, not at launch, so a counter that moved
  // during the scatter is still met.
  const auto flyToCounter = [this, coin] {
    Tweens::Move(coin->transform(), finalCurrencyTransform->Position(), kFlightSeconds)
        .OnComplete(this, [this, coin] { OnCoinArrived(coin); });
  };
  Tweens::Move(coin->transform(), start + offset, kScatterSeconds)
      .SetDelay(Random::Range(0, kLongestCoinDelay))
      .OnComplete(this, flyToCounter);
}

void FinalScoreUI::OnCoinArrived(Ref<SceneObject> coin) {
  Pulse(finalCurrencyTransform);
  _hapticsManager->PlayHapticNotification(Tessavine::Native::HapticNotificationType::Success);
  Destroy(coin);
  _signalBus->Fire<GameSignals::CurrencyUpdateSignal>();
}

}  // namespace Piecemeal::Zuvel
