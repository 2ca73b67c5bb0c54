/*
 * Drives the shell's screens with taps and signals and reads back the visible texts, buttons and
 * images. Tests usually open level 1, let `Finish` play a start and a result, and wait in steps
 * that bracket a delay or an animation. `Count` tallies signals in `heard`, which tests compare
 * with the number they expect.
 */
#include "engine/device/screen.h"
#include "engine/storage/preferences.h"
#include "shell/flow/game_signals.h"
#include "shell/screens/currency_ui.h"
#include "shell/screens/game_ui.h"
#include "shell/screens/pre_game_extended_ui.h"
#include "shell/screens/win_ui.h"
#include "shell/shell_level_test.h"

namespace Piecemeal::Zuvel {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

class ScreensTest : public ShellLevelTest {
 protected:
  /// Counts the signal from now on.
  template <class Signal>
  void Count() {
    // Bound to the whole run, so one subscription goes on counting when a test opens further
    // levels. All counted signals share `heard`.
    Service<SignalBus>()->Subscribe<Signal>(WholeRun(), [this] { ++heard; });
  }

  /// Starts the level and ends it as a runner level does, with the result delivered twice.
  template <class Result>
  void Finish(int score = 0) {
    Fire<GameSignals::LevelStartSignal>();
    Wait(0.5f);
    // Set before the result is fired, so that a listener reading the score finds it in place.
    Service<StorageManager>()->SetCurrentScore(score);
    Fire<Result>();
    Fire<Result>();
  }

  static bool Shows(std::string_view name) { return Ui::FindVisible(name).has_value(); }

  int heard = 0;
};

TEST_F(ScreensTest, TheStartButtonStartsOnceAndSwapsInTheLevelNumbers) {
  // Stored before the level opens, so that the start screen is built with it.
  Preferences::SetInt("CurrentLevel", 27);
  OpenLevel();
  Count<GameSignals::LevelStartSignal>();
  EXPECT_THAT(Ui::VisibleTexts(), Contains("LEVEL 27"));
  EXPECT_TRUE(Shows("Chest"));

  Click("StartButton");
  // Calls the button directly, because the tap helper needs a visible object and the screen may
  // already be leaving.
  Find<Button>("StartButton")->Click();
  Wait(0.5f);

  EXPECT_EQ(heard, 1);
  // An exact list: the start screen's own texts must be gone as well.
  EXPECT_THAT(Ui::VisibleTexts(), ElementsAre("27", "28"));
  EXPECT_FALSE(Shows("Chest"));
}

TEST_F(ScreensTest, OnlyTheStartScreensButtonsKeepATouchFromTheLevel) {
  OpenLevel();
  for (const char* name : {"StartButton", "SoundToggle", "HapticsToggle"}) {
    // `value()` throws for an object that is not visible, so the loops also prove that these are
    // on screen.
    EXPECT_TRUE(Ui::IsOver(Ui::FindVisible(name).value().Middle())) << name;
  }
  for (const char* name : {"Logo", "LevelText", "SwipeHint", "Hand", "Chest"}) {
    EXPECT_FALSE(Ui::IsOver(Ui::FindVisible(name).value().Middle())) << name;
  }
  EXPECT_FALSE(Ui::IsOver(Vector2(Screen::Current().size) / 2.f));
}

TEST_F(ScreensTest, ALevelThatStartsBeforeItsStartScreenDoesNotShowIt) {
  OpenLevel(R"({"name": "Screens", "template": "ui/screens", "active": false})");
  // No frame runs between activation and the signal, so the screen meets a level that has already
  // started.
  Named("Screens")->SetActive(true);
  Fire<GameSignals::LevelStartSignal>();
  Wait(0.5f);
  EXPECT_FALSE(Shows("StartButton"));
}

TEST_F(ScreensTest, AWinCountsTheScoreUpAfterItsDelayAndLeadsToTheNextLevel) {
  OpenLevel();
  Finish<GameSignals::LevelCompleteSignal>(137);
  Wait(0.9f);
  // Counted from the result, nothing shows at 0.9 s, the score still reads 0 at 1.9 s and it is
  // complete at 2.4 s.
  EXPECT_THAT(Ui::VisibleTexts(), IsEmpty());

  Wait(1);
  EXPECT_THAT(Ui::VisibleTexts(), testing::IsSupersetOf({"LEVEL 1 COMPLETE", "0"}));
  Wait(0.5f);
  EXPECT_THAT(Ui::VisibleTexts(), Contains("137"));
  EXPECT_EQ(Find<Text>("EntityScore")->GetText(), "x0");

  Click("WinButton");
  Wait(2);
  EXPECT_EQ(CountLogged("LevelLoadNextSignal"), 1);
  EXPECT_THAT(Ui::VisibleTexts(), Contains("LEVEL 2"));
}

TEST_F(ScreensTest, ACoinFliesForEveryTenPointsUpToTwentyThoughTheWinComesTwice) {
  Count<GameSignals::CurrencyUpdateSignal>();
  // Ten points make a coin and the remainder is dropped: 9 gives 0 and 137 gives 13. 250 would
  // give 25 but stops at 20. Paying out both win signals would give 26 for 137.
  for (const auto& [score, coins] : {std::pair(9, 0), std::pair(137, 13), std::pair(250, 20)}) {
    OpenLevel();
    // Each level starts a fresh tally, as the subscription above is made only once.
    heard = 0;
    Finish<GameSignals::LevelCompleteSignal>(score);
    Wait(5);
    EXPECT_EQ(heard, coins) << score;
    EXPECT_FALSE(Scenes::FindObject("FlyingCoin"));
    EXPECT_EQ(Named("CoinChest")->transform().LocalScale(), kOne);
  }
}

TEST_F(ScreensTest, ACoinLandsOnTheCounterWithAChimeAndAPulse) {
  OpenLevel();
  Finish<GameSignals::LevelCompleteSignal>(10);
  Count<GameSignals::CurrencyUpdateSignal>();
  Vector3 landedAt = kZero;
  // The position has to be read inside the signal, while the coin still exists; `Named` throws if
  // it is already gone.
  Service<SignalBus>()->Subscribe<GameSignals::CurrencyUpdateSignal>(
      Named("Screens"), [&] { landedAt = Named("FlyingCoin")->transform().Position(); });

  ASSERT_TRUE(WaitUntil([this] { return heard > 0; }));
  EXPECT_THAT(landedAt, IsNear(Named("CoinChest")->transform().Position(), 0.1f));
  EXPECT_EQ(played.back().clip->Name(), "coin");
  EXPECT_EQ(device->pulses.size(), 1);
}

TEST_F(ScreensTest, ALossShowsItsScreenOnceAndRetryReloadsTheLevel) {
  OpenLevel();
  const Ref<SceneObject> screens = Named("Screens");
  Finish<GameSignals::LevelFailSignal>();
  Wait(0.5f);
  Fire<GameSignals::LevelFailSignal>();
  Wait(0.6f);
  // The loss signals come at 0, 0 and 0.5 s. The screen is hidden at 1.1 s and must be at full
  // size by 1.55 s, whatever the late signal did.
  EXPECT_FALSE(Shows("RetryButton"));

  Wait(0.45f);
  EXPECT_THAT(Ui::VisibleTexts(), Contains("LEVEL 1 FAIL"));
  EXPECT_EQ(Named("LosePanel")->transform().LocalScale(), kOne);

  Click("RetryButton");
  Wait(0.5f);
  // The reloaded level has the same name and texts, so the dead handle is what proves that the old
  // objects were replaced.
  EXPECT_FALSE(screens);
  EXPECT_THAT(Ui::VisibleTexts(), Contains("LEVEL 1"));
}

TEST_F(ScreensTest, InstantRestartSkipsTheLoseScreen) {
  OpenLevel(R"({"name": "Screens", "template": "ui/screens", "with": {"instantRestart": true}})");
  Finish<GameSignals::LevelFailSignal>();
  // Longer than the 1.55 s by which the lose screen is up in the test above.
  Wait(2);
  EXPECT_TRUE(Shows("StartButton"));
  EXPECT_THAT(Ui::VisibleTexts(), Not(Contains("LEVEL 1 FAIL")));
}

TEST_F(ScreensTest, TheRestartButtonReloadsWithoutASignal) {
  OpenLevel();
  Count<GameSignals::LevelLoadSameSignal>();
  Click("StartButton");
  Wait(0.5f);
  Click("Restart");
  Wait(0.5f);
  EXPECT_TRUE(Shows("StartButton"));
  EXPECT_EQ(heard, 0);
}

TEST_F(ScreensTest, ProgressScoreAndCurrencyShowOnceTheyAreSet) {
  OpenLevel();
  Find<CurrencyUI>()->SetCurrency(1500);
  EXPECT_THAT(Ui::VisibleTexts(), Contains("1.5K"));

  Fire<GameSignals::LevelStartSignal>();
  Fire(GameSignals::ProgressUpdateSignal{0.4f});
  Find<GameUI>()->SetScore(55);
  Wait(0.5f);
  EXPECT_EQ(Find<Image>("Progress")->FillAmount(), 0.4f);
  EXPECT_THAT(Ui::VisibleTexts(), Contains("55"));
}

TEST_F(ScreensTest, TheShopBadgePulsesOnlyWhileAnItemIsAvailable) {
  Preferences::SetInt("ISITEMAVAILABLE", 1);
  OpenLevel(R"({"name": "Start", "Canvas": {}, "View": {"shown": true},
                "PreGameExtendedUI": {"view": ".", "shopNotificationImg": "Badge"},
                "children": [{"name": "Badge", "Image": {"sprite": "icons/alert"}}]})");
  const Ref<Image> badge = Find<Image>("Badge");
  EXPECT_TRUE(badge->Enabled());
  // Holds for the moment `OpenLevel` returns, half a second after loading, when the pulse is near
  // its peak.
  EXPECT_NEAR(badge->transform().LocalScale().x, 1.2f, 0.02f);

  Preferences::SetInt("ISITEMAVAILABLE", 2);
  Fire<GameSignals::LevelStartSignal>();
  Wait(0.5f);
  EXPECT_FALSE(badge->Enabled());
  // Stopping in mid-pulse must not leave the badge enlarged.
  EXPECT_EQ(badge->transform().LocalScale(), kOne);
}

TEST_F(ScreensTest, ACountUpRunsFromItsStartToExactlyItsEnd) {
  // Frames of 0.05 s make the values shown below predictable.
  framesPerSecond = 20;
  OpenLevel();
  const Ref<UIUtils> utils = Find<UIUtils>();
  const auto count = [&](float duration) {
    std::vector<int> shown;
    utils->StartRoutine(utils->IncrementScore(10, 21, duration, [&](int value) { shown.push_back(value); }));
    // Outlasts the durations used here, so the routine is done with `shown` before it is returned.
    Wait(1);
    return shown;
  };
  // The range is 11, so 0.05 s gives 10 + 11 * 0.05 / 0.12 = 14.58, shown as 14, and 0.10 s gives
  // 19.17, shown as 19. The next frame is past the end and shows exactly 21.
  EXPECT_THAT(count(0.12f), ElementsAre(10, 14, 19, 21));
  EXPECT_THAT(count(0), ElementsAre(21));
  // 3725 s is 1 h 2 min 5 s; the hour is not shown.
  EXPECT_EQ(utils->FormatTime(3725), "02m 05s");
}

}  // namespace
}  // namespace Piecemeal::Zuvel
