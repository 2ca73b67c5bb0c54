/*
 * Checks the stored level counters and the count of levels taken from the scene list. Values are
 * written through one object and read through a new one, so they must pass through the
 * preferences.
 */
#include "shell/flow/storage_manager.h"

#include "engine/storage/preferences.h"
#include "shell/settings/general_settings.h"
#include "support/engine_test.h"

namespace Piecemeal::Zuvel {
namespace {

using LevelCountersTest = EngineTest;

TEST_F(LevelCountersTest, TheFirstReadStoresTheDefaultsAndTheCountersOutlastTheRun) {
  StorageManager storage;
  EXPECT_EQ(storage.CurrentLevel(), 1);
  EXPECT_TRUE(storage.InLevelTransition());
  EXPECT_TRUE(Preferences::HasKey("CurrentLevel") && Preferences::HasKey("InLevelTransition"));

  storage.SetCurrentLevel(4);
  storage.SetInLevelTransition(false);
  Restart();
  EXPECT_EQ(StorageManager().CurrentLevel(), 4);
  // The fallback of -1 tells a stored 0 from a missing key.
  EXPECT_EQ(Preferences::GetInt("InLevelTransition", -1), 0);
}

TEST_F(LevelCountersTest, StrayValuesReadAsTheFirstLevelAndAsNoTransition) {
  Preferences::SetInt("CurrentLevel", -3);
  // Only 1 counts as true here, so 2 reads as false.
  Preferences::SetInt("InLevelTransition", 2);
  EXPECT_EQ(StorageManager().CurrentLevel(), 1);
  EXPECT_FALSE(StorageManager().InLevelTransition());
}

TEST_F(LevelCountersTest, ValidatingFindsTheHighestNumberedScene) {
  LevelSettings settings;
  EXPECT_TRUE(settings.Validate());
  EXPECT_EQ(settings.totalLevels, -1);

  // The highest number stands neither last nor alone in its path, and compared as text "9" would
  // beat "10".
  WriteContent("config.json", R"({"scenes": ["boot", "levels/10", "9"], "process": null})");
  Restart();
  settings.Validate();
  EXPECT_EQ(settings.totalLevels, 10);
}

}  // namespace
}  // namespace Piecemeal::Zuvel
