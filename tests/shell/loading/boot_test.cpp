/*
 * Boots the game from an empty data folder and checks the order of start-up, recovery from damaged
 * files, the choice of the next level and the analytics calls. The fixture writes its scene list
 * and settings first, and each of its tests then starts the engine itself, so that it can prepare
 * the folder beforehand. Results are read from the log, from the journal of calls to the analytics
 * services and from the name of the active scene.
 */
#include <set>

#include "analytics/user_id_manager.h"
#include "engine/scene/assets.h"
#include "engine/storage/preferences.h"
#include "shell/flow/analytics_manager.h"
#include "shell/flow/game_signals.h"
#include "shell/flow/storage_manager.h"
#include "shell/loading/tessavine_main_scene.h"
#include "shell/settings/game_settings.h"
#include "shell/settings/general_settings.h"
#include "support/game_test.h"
#include "support/journal_calls.h"

namespace Piecemeal::Zuvel {
namespace {

using Tessavine::Lite::Utils::ISaveSystem;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

/// The game's own boot scene, from an empty data folder, in front of three empty levels.
class BootTest : public GameTest {
 protected:
  BootTest() {
    // "boot" takes index 0, so that level n stands at index n.
    WriteContent("config.json", R"({"scenes": ["boot", "1", "2", "3"]})");
    WriteContent("assets/general_settings.json", R"({"levelSettings": {"repeatFrom": 2, "totalLevels": 3}})");
    for (const char* level : {"1", "2", "3"}) {
      WriteContent(fmt::format("scenes/{}.json", level), R"({"objects": []})");
    }
  }

  // Keeps the base class from starting the game, since the tests differ in what must happen before
  // the boot.
  void SetUp() override {}

  static std::string ActiveScene() { return Scenes::Active().Name(); }
};

TEST_F(BootTest, FirstLaunchLoadsTheSaveThenStartsEveryServiceThenOpensLevelOne) {
  ASSERT_TRUE(Boot());

  EXPECT_EQ(ActiveScene(), "1");
  EXPECT_EQ(Preferences::GetInt("CurrentLevel"), 1);
  const char* unhashed = "TESSAVINE LITE: Save data valid: true - no hashing in use or save file is null";
  // The log and the journal are compared whole and in order, so an extra line fails the test just
  // as a service that starts too early does.
  EXPECT_THAT(log, ElementsAre("level to load: 1", unhashed, unhashed,
                               "TESSAVINE ANALYTICS | [FacebookProvider]: Facebook Initialized",
                               "TESSAVINE ANALYTICS | [TenjinProvider]: Tenjin Initialized",
                               "TESSAVINE ANALYTICS | [AppsflyerProvider]: Appsflyer Initialized",
                               "TESSAVINE ANALYTICS | [GameAnalyticsProvider]: GameAnalytics Initialized",
                               "TESSAVINE ANALYTICS: Tracking pending events: 0"));

  const std::string userId = "[\"" + Tessavine::Analytics::SHA256Util::Hash(device->identifier) + "\"]";
  EXPECT_THAT(
      JournalCalls(dataFolder),
      ElementsAre("Facebook.Initialize[]", R"(Tenjin.GetInstance["<withheld>"])", "Tenjin.OptIn[]",
                  R"(Tenjin.SetAppStoreType["GooglePlay"])", "Tenjin.Connect[]", "AppsFlyer.SetDebug[true]",
                  "AppsFlyer.SetCustomerUserId" + userId, R"(AppsFlyer.Initialize["<withheld>",null])",
                  "AppsFlyer.Start[]", "GameAnalytics.SetCustomUserId" + userId, "GameAnalytics.Initialize[]",
                  "Facebook.ActivateApp[]"));
}

TEST_F(BootTest, DamagedDataFilesStillBootIntoALevelAndAreMendedByTheNextWrite) {
  using Damage = std::string (*)(std::string);
  // Each entry turns the whole text of a file into its damaged form. In a text without a colon,
  // npos + 3 wraps round to 2, so the edit hits the third character. The binary text needs its
  // length of 14, because without it the string would end at the first zero, after two bytes.
  const std::pair<const char*, Damage> damages[] = {
      {"edited", [](std::string text) { return text.replace(text.find_first_of(":") + 3, 1, "x"); }},
      {"truncated", [](std::string text) { return text.substr(0, text.size() / 2); }},
      {"empty", [](std::string) { return std::string(); }},
      {"binary", [](std::string) { return std::string("\xff\xfe\0\x01\x80 binary \0", 14); }},
      {"another shape", [](std::string) { return std::string(R"([{"userId": 1}])"); }},
      {"nulls", [](std::string) { return std::string(R"({"userId": "null", "hash": null, "_v": "x"})"); }},
  };
  const auto save = [] { Service<ISaveSystem>()->SetValue("Settings:AudioOn", false); };
  // The files have to exist before they can be damaged, hence a first boot and a save.
  ASSERT_TRUE(Boot());
  save();

  for (const char* name : {"SaveData", "SaveData_hash", "Analytics", "store.db"}) {
    for (const auto& [kind, damage] : damages) {
      SCOPED_TRACE(fmt::format("{} {}", kind, name));
      // The game is shut before its file is replaced, so that it cannot write its own good copy
      // over the damage.
      Quit();
      Files::Replace(dataFolder / name, damage(Files::ReadAll(dataFolder / name)));
      ASSERT_TRUE(Boot());
      save();
      // Errors are allowed on this boot, but they must not repeat the raw bytes of the file.
      // Taking them here also leaves the second boot to answer for its own.
      EXPECT_THAT(TakeErrors(), testing::Each(testing::Not(testing::HasSubstr("\xff"))));

      log.clear();
      ASSERT_TRUE(Boot());
      // The save above must have mended the file, so this boot has nothing to report. The next
      // round then starts from whole files again.
      EXPECT_THAT(TakeErrors(), IsEmpty());
      EXPECT_THAT(log, Contains("TESSAVINE LITE: Save data valid: True"));
      EXPECT_EQ(CountLogged("Tracking pending events"), 1);
    }
  }
}

TEST_F(BootTest, TheLevelOpensAndAnalyticsStartEvenWhenTheUserIdCannotBeSaved) {
  // A folder under the file's name makes the file impossible to write.
  std::filesystem::create_directories(dataFolder / "Analytics");

  EXPECT_TRUE(Boot());
  EXPECT_THAT(TakeErrors(), Contains(testing::HasSubstr("The user id is not saved")));
  EXPECT_THAT(JournalCalls(dataFolder), Contains("GameAnalytics.Initialize[]"));
}

TEST_F(BootTest, WinningCountsOnPastTheLastSceneAndLosingKeepsTheReplayThatWasDrawn) {
  ASSERT_TRUE(Boot());
  std::vector<std::string> played;
  for (int win = 0; win < 20; ++win) {
    Fire<GameSignals::LevelLoadNextSignal>();
    Step();
    played.push_back(ActiveScene());

    // The reference becomes empty when its scene is unloaded. That proves a real reload, which the
    // name alone cannot show, as it stays the same.
    const Ref<Scene> lost = Scenes::Active();
    Fire<GameSignals::LevelLoadSameSignal>();
    Step();
    EXPECT_FALSE(lost);
    EXPECT_EQ(ActiveScene(), played.back());
  }

  EXPECT_THAT(std::vector(played.begin(), played.begin() + 2), ElementsAre("2", "3"));
  // The first two wins use up the new levels, and the other 18 replay levels from repeatFrom, 2,
  // to totalLevels, 3. The set drops repeats and sorts, so the order of the draws does not matter.
  EXPECT_THAT(std::set(played.begin() + 2, played.end()), ElementsAre("2", "3"));
  ASSERT_TRUE(Boot());
  // The counter starts at 1 and rises with each of the 20 wins, but not with the losses between
  // them.
  EXPECT_EQ(Service<StorageManager>()->CurrentLevel(), 21);
  EXPECT_THAT(ActiveScene(), testing::AnyOf("2", "3"));
}

TEST_F(BootTest, TheAdapterReportsLevelsWithoutScoresAndOnlyWhileAnalyticsAreEnabled) {
  ASSERT_TRUE(Boot());
  // Removes the calls made during the boot, so that the journal holds just those of the adapter.
  std::filesystem::remove(dataFolder / "analytics.jsonl");
  Container& container = Scenes::Active().GetContainer();
  container.BindSingle<AnalyticsManager>();
  const auto playLevel = [](int level) {
    Service<AnalyticsManager>()->LevelStarted(level);
    Service<AnalyticsManager>()->LevelFail(level, 5);
    Service<AnalyticsManager>()->LevelComplete(level, 7);
  };

  playLevel(12);
  // The adapter has to look at this setting on each call, as it was created while analytics were
  // still enabled.
  container.Resolve<Ref<GameSettings>>()->moduleSettings.enableAnalytics = false;
  playLevel(13);

  // The first number tells start, failure and completion apart as 1, 3 and 2. The scores 5 and 7
  // do not appear, and level 13 leaves no trace.
  EXPECT_THAT(JournalCalls(dataFolder), ElementsAre(R"(GameAnalytics.ProgressionEvent[1,"12"])",
                                                    R"(GameAnalytics.ProgressionEvent[3,"12"])",
                                                    R"(GameAnalytics.ProgressionEvent[2,"12"])"));
}

TEST_F(BootTest, TheMainSceneComponentLeavesItsObjectBehindAtTheFirstSceneChange) {
  StartEngine();
  LoadObjects(R"([{"name": "Main", "TessavineMainScene": {}, "TessavineExtraInit": {}}])");
  // An empty scene is enough to set off the change at which the component removes itself.
  LoadObjects("[]");

  EXPECT_FALSE(Find<TessavineMainScene>("Main"));
  EXPECT_THAT(log, ElementsAre("MainRemove this component"));
}

// Uses the base fixture because BootTest would replace the game's own scene list and settings with
// its three empty levels.
TEST_F(GameTest, EveryLevelThatTheSettingsCountStandsAtItsOwnBuildIndex) {
  const LevelSettings levels = Assets::Load<GeneralSettings>("general_settings")->levelSettings;
  const std::vector<std::string> scenes = Scenes::BuildList();

  EXPECT_THAT(levels.repeatFrom, testing::AllOf(testing::Ge(1), testing::Le(levels.totalLevels)));
  for (int level = 1; level <= levels.totalLevels; ++level) {
    EXPECT_EQ(scenes.at(static_cast<size_t>(level)), ToText(level));
  }
}

}  // namespace
}  // namespace Piecemeal::Zuvel
