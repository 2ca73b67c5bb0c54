#pragma once

#include <functional>
#include <memory>

#include "engine/inject/signal_bus.h"
#include "engine/ui/text.h"
#include "shell/feedback/haptics_manager.h"
#include "shell/flow/storage_manager.h"
#include "shell/screens/ui_utils.h"

namespace Piecemeal::Zuvel {

/// The part of the win screen that presents the score.
class IFinalScoreUI {
 public:
  /// Hides it and sets the numbers to count up to.
  virtual void Prepare(int entityScore, int currentScore) = 0;
  /// `onComplete`, which may be empty, is called when the score has been counted up.
  virtual void Show(std::function<void()> onComplete) = 0;

 protected:
  ~IFinalScoreUI() = default;
};

/// Grows into view, counts the score up, then flies a coin for every ten points to the currency counter.
class FinalScoreUI : public Component, public IFinalScoreUI {
 public:
  static void Describe(Type<FinalScoreUI>& type);

  float scorePnlOpenDuration = 1;  ///< Seconds.
  float spreadFactor = 100;        ///< How far the coins scatter before they fly, in canvas units.
  Ref<Text> entityText;
  Ref<Text> scoreText;
  Ref<Transform> currencyTransform;       ///< Where the coins appear.
  Ref<Transform> finalCurrencyTransform;  ///< The counter that they fly to.
  Ref<SceneObject> currencyPrefab;

  /// Also ends a show that has not yet let its coins go, so that a repeated win pays out once.
  void Prepare(int entityScore, int currentScore) override;
  void Show(std::function<void()> onComplete) override;

  /// The numbers as shown.
  int EntityScore() const { return _entityScore; }
  void SetEntityScore(int score);
  int CurrentScore() const { return _currentScore; }
  void SetCurrentScore(int score);

  /// Flies one coin for every `scale` of `coins`, twenty at most.
  void CollectCoins(int coins, int scale);

 private:
  void CountUp(const std::function<void()>& onComplete);
  void LaunchCoin();
  void OnCoinArrived(Ref<SceneObject> coin);

  Ref<UIUtils> _utils;
  std::shared_ptr<StorageManager> _storageManager;
  std::shared_ptr<SignalBus> _signalBus;
  std::shared_ptr<HapticsManager> _hapticsManager;
  int _finalEntityScore = 0;
  int _finalCurrentScore = 0;
  int _entityScore = 0;
  int _currentScore = 0;
  Subscription _entityCount;
  Subscription _scoreCount;
};

}  // namespace Piecemeal::Zuvel
