/*
 * Runs the level manager and the connection gate in a small scene and checks what they leave
 * behind: log lines, signals, a stored marker and the time scale. OpenLevel or OpenGate builds the
 * scene, and the tests then drive it by waiting, tapping, switching focus or turning the device's
 * connection off and on. Reopening the scene shows whether a level start or a completion was
 * remembered.
 */
#include "arcade_idle/world/level/level_manager.h"
#include "arcade_idle/world/level/no_internet_blocker.h"
#include "arcade_idle/yard_test.h"
#include "engine/core/time.h"
#include "engine/storage/records.h"
#include "engine/ui/ui.h"
#include "engine/ui/view.h"
#include "shell/flow/game_signals.h"
#include "shell/flow/storage_manager.h"

namespace Piecemeal::ArcadeIdle {
namespace {

using Global::LevelManager;
using testing::ElementsAre;
using Zuvel::GameSignals;
using Zuvel::StorageManager;

class IdleLevelTest : public YardTest {
 protected:
  void OpenLevel() { Open("", R"({"name": "Manager", "LevelSaver": {}, "Global.LevelManager": {}})"); }
  void OpenGate() {
    Open("", R"({"name": "Gate", "Canvas": {}, "View": {}, "NoInternetBlocker": {},
                 "children": [{"name": "Retry", "template": "ui/button"}]})");
  }
};

TEST_F(IdleLevelTest, OnlyTheFirstEntryStartsALevelAndCompletingCountsOnce) {
  std::vector<std::pair<int, int>> completed;
  OpenLevel();
  EXPECT_FALSE(Service<StorageManager>()->InLevelTransition());
  Reopen();
  EXPECT_EQ(CountLogged("LevelManager: LevelStart 1"), 1);

  Service<SignalBus>()->Subscribe<GameSignals::LevelCompleteSignal>(
      Wallet(), [&](const GameSignals::LevelCompleteSignal& signal) {
        // Pairs the signal's level with the stored one at that moment: (1, 1) shows that the
        // signal goes out before the stored level moves on.
        completed.emplace_back(signal.level, Service<StorageManager>()->CurrentLevel());
      });
  Find<LevelManager>()->LevelComplete();
  Find<LevelManager>()->LevelComplete();
  EXPECT_THAT(completed, ElementsAre(std::pair(1, 1)));
  Reopen();
  EXPECT_EQ(CountLogged("LevelManager: LevelStart 2"), 1);
}

TEST_F(IdleLevelTest, TheMarkerIsWrittenAtTheStartOnLosingFocusAfterFiveSecondsAndEveryFifteen) {
  // Deletes what it finds, so that a call tells of writes since the call before it.
  const auto takeMarker = [] {
    const bool written = Records::HasKey("yard_");
    Records::Delete("yard_");
    return written;
  };
  OpenLevel();
  EXPECT_TRUE(takeMarker());
  // Focus is lost 3 and then 6 seconds after the start, to either side of the five-second limit.
  for (const bool written : {false, true}) {
    Wait(3);
    engine->SetFocus(false);
    engine->SetFocus(true);
    EXPECT_EQ(takeMarker(), written);
  }
  // The fifteen seconds run from the write at 6 seconds, not from the start: the check at 20.9
  // finds no marker and the one at 21.1 does.
  Wait(14.9f);
  EXPECT_FALSE(takeMarker());
  Wait(0.2f);
  EXPECT_TRUE(takeMarker());
}

TEST_F(IdleLevelTest, TheGamePausesBehindTheGateUntilACheckFindsItOnline) {
  device->SetOnline(false);
  OpenGate();
  Wait(4.5f);
  EXPECT_EQ(Time::Scale(), 0);
  Tap(Ui::FindVisible("Retry").value().Middle());
  EXPECT_TRUE(Find<View>("Gate")->IsShown());

  device->SetOnline(true);
  Tap(Ui::FindVisible("Retry").value().Middle());
  EXPECT_FALSE(Find<View>("Gate")->IsShown());
  Wait(0.6f);
  EXPECT_EQ(Time::Scale(), 1);

  // Nothing is tapped here, so the gate has to notice both changes by itself within 2.6 seconds.
  for (const bool online : {false, true}) {
    device->SetOnline(online);
    Wait(2.6f);
    EXPECT_EQ(Time::Scale(), online ? 1 : 0);
  }
}

TEST_F(IdleLevelTest, AGateThatGoesWithItsSceneLetsTimeRunAgain) {
  device->SetOnline(false);
  OpenGate();
  Step(2);
  ASSERT_EQ(Time::Scale(), 0);
  // The device is still offline, so it is the gate's removal that has to lift the pause, not a
  // successful check.
  LoadObjects("[]");
  Wait(0.6f);
  EXPECT_EQ(Time::Scale(), 1);

  OpenGate();
  Restart();
  EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(IdleLevelTest, TheGateDoesNothingOnOtherPlatforms) {
  device->platform = Platform::IPhone;
  device->SetOnline(false);
  OpenGate();
  Wait(3);
  EXPECT_EQ(Time::Scale(), 1);
}

}  // namespace
}  // namespace Piecemeal::ArcadeIdle
