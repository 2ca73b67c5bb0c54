/*
 * Checks that saved progress survives restarts, kills, damaged files and a full disk. Preferences
 * and records share one database file, and a finished frame commits what changed in it. The tests
 * reach behind the engine with connections of their own or by rewriting the file, then compare
 * what the next run reads and how many errors were logged. Quit, StartEngine and Restart mark the
 * borders between runs.
 */
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>

#include "engine/storage/database.h"
#include "engine/storage/digests.h"
#include "engine/storage/files.h"
#include "engine/storage/preferences.h"
#include "engine/storage/records.h"
#include "engine/storage/store.h"
#include "support/engine_test.h"

namespace Piecemeal {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;

struct Purse {
  static void Describe(Type<Purse>& type) {
    type.Field("owner", &Purse::owner).Field("coins", &Purse::coins);
  }
  bool operator==(const Purse&) const = default;

  std::string owner;
  int coins = 0;
};

/// While it lives, no file takes another byte.
class FullDisk {
 public:
  // Past the size limit the system raises SIGXFSZ, which by default kills the process; ignored, it
  // lets the write fail with an error instead. Just the soft limit drops to zero, because an
  // unprivileged process could not raise a lowered hard limit again.
  FullDisk() : _handler(std::signal(SIGXFSZ, SIG_IGN)) {
    getrlimit(RLIMIT_FSIZE, &_limit);
    const rlimit full{0, _limit.rlim_max};
    setrlimit(RLIMIT_FSIZE, &full);
  }
  // The limit goes back before the handler; the other way round, a write in between could still
  // kill the process.
  ~FullDisk() {
    setrlimit(RLIMIT_FSIZE, &_limit);
    std::signal(SIGXFSZ, _handler);
  }

 private:
  void (*_handler)(int);
  rlimit _limit{};
};

class StorageTest : public EngineTest {
 protected:
  // The connection is a temporary and closes at the end of the statement, so it holds no lock on
  // the file afterwards.
  void RunSql(const std::string& sql) { Database(file, Database::Access::ReadWrite).Run(sql); }

  // The step ends the frame, and with it the change is committed.
  void ReachLevel(int level) {
    Preferences::SetInt("level", level);
    Step();
  }

  const fs::path file = dataFolder / "store.db";
};

// The key holds a quote and SQL, and must be stored as plain data. "gone" is committed by the
// frame in ReachLevel before it is deleted, so the deletion itself has to reach the file too.
// Preferences and records do not see each other's keys.
TEST_F(StorageTest, PreferencesAndRecordsOutlastTheRun) {
  const std::string key = "it's; DROP TABLE records";
  const std::vector<Purse> purses{{"Ann", 3}, {"Bo", -1}};
  Records::Save(key, purses);
  Records::Save("gone", true);
  ReachLevel(4);
  Records::Delete("gone");
  Restart();
  EXPECT_EQ(Preferences::GetInt("level"), 4);
  EXPECT_EQ(Records::Load<std::vector<Purse>>(key), purses);
  EXPECT_FALSE(Records::HasKey("gone") || Records::HasKey("level"));
  EXPECT_THROW(Records::Load<bool>("gone"), KeyNotFoundError);
}

TEST_F(StorageTest, AKillKeepsEveryFinishedFrameAndNothingOfTheNext) {
  // The block runs in a child process, so the kill spares the test, and the parent then reads what
  // the child left on file. The second purse was saved after the last finished frame and is lost.
  EXPECT_EXIT(
      {
        Records::Save("purse", Purse{"Ann", 1});
        ReachLevel(1);
        Records::Save("purse", Purse{"Ann", 2});
        std::raise(SIGKILL);
      },
      testing::KilledBySignal(SIGKILL), "");
  EXPECT_EQ(Preferences::GetInt("level"), 1);
  EXPECT_EQ(Records::Load<Purse>("purse").coins, 1);
}

TEST_F(StorageTest, AWatcherHearsOfEachCommitBeforeTheFileHoldsIt) {
  const auto levelOnFile = [this] {
    int level = 0;
    Database(file, Database::Access::ReadWrite)
        .Run("SELECT key, value FROM preferences WHERE key = 'level'", {},
             [&](std::string_view, std::string_view value) { level = std::stoi(std::string(value)); });
    return level;
  };
  ReachLevel(1);
  std::vector<int> heard;
  // Declared after `heard`, so it is destroyed first and ends the subscription before the vector
  // goes.
  const Lifetime watching;
  Store::Current().beforeCommit.Add(watching, [&] { heard.push_back(levelOnFile()); });
  ReachLevel(2);
  // Nothing changed in this frame, so there is no commit and the watcher is not called: `heard`
  // holds the single old level 1.
  Step();
  EXPECT_THAT(heard, ElementsAre(1));
  EXPECT_EQ(levelOnFile(), 2);
}

TEST_F(StorageTest, StoredValuesOfTheWrongKindAreNotBelieved) {
  ReachLevel(1);
  Quit();
  // 99999999999 does not fit a 32-bit int, whose largest value is 2147483647. Like the text and
  // the fraction, it must yield the default instead of a cut-off number.
  RunSql("INSERT INTO preferences VALUES ('text', 'abc'), ('real', 1.5), ('huge', 99999999999)");
  RunSql(R"(INSERT INTO records VALUES ('list', '[1]'), ('torn', '{"coi'), ('kind', '{"coins": "x"}'))");
  StartEngine();
  for (const char* key : {"text", "real", "huge"}) EXPECT_EQ(Preferences::GetInt(key, 7), 7) << key;
  for (const char* key : {"list", "torn", "kind"})
    EXPECT_THROW(Records::Load<Purse>(key), ContentError) << key;
}

TEST_F(StorageTest, ADamagedFileIsSetAsideWithOneErrorAndNeverOverwritten) {
  // The three cases differ in kind: bytes that are no database, a database cut short, and a sound
  // one whose table has the wrong column.
  const std::vector<std::function<void()>> damages{
      [&] { Files::Replace(file, std::string(5000, 'x')); },
      [&] { Files::Replace(file, Files::ReadAll(file).substr(0, 5000)); },
      [&] { RunSql("ALTER TABLE records RENAME value TO other"); },
  };
  for (const auto& damage : damages) {
    ReachLevel(5);
    Quit();
    damage();
    StartEngine();
    EXPECT_FALSE(Preferences::HasKey("level"));
    ReachLevel(2);
    Restart();
    EXPECT_EQ(Preferences::GetInt("level"), 2);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("set aside")));
  }
  // The first damaged file still has its own bytes after two more were set aside, because later
  // ones get numbered names.
  EXPECT_EQ(Files::ReadAll(dataFolder / "store.db.damaged"), std::string(5000, 'x'));
  EXPECT_TRUE(fs::exists(dataFolder / "store.db.damaged3"));
}

// The purse did not change in the frame that meets the damage, so writing just that frame's
// changes to the new file would lose it.
TEST_F(StorageTest, DamageFoundDuringPlayLosesNothing) {
  Records::Save("purse", Purse{"Ann", 9});
  ReachLevel(1);
  RunSql("DROP TABLE preferences");
  ReachLevel(2);
  Restart();
  EXPECT_EQ(Preferences::GetInt("level"), 2);
  EXPECT_EQ(Records::Load<Purse>("purse").coins, 9);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("set aside")));
}

// Four frames fail to save but log one error. The values stay in memory, so level 5 reaches the
// file once the limit is lifted at the end of the block. A failed Replace must leave the old
// content whole.
TEST_F(StorageTest, AFullDiskIsReportedOnceAndSavingResumesAfterIt) {
  ReachLevel(1);
  Files::Replace(dataFolder / "note", "old");
  {
    const FullDisk fullDisk;
    for (int level = 2; level <= 5; ++level) ReachLevel(level);
    EXPECT_THROW(Files::Replace(dataFolder / "note", "new"), FileError);
  }
  EXPECT_EQ(Files::ReadAll(dataFolder / "note"), "old");
  Restart();
  EXPECT_EQ(Preferences::GetInt("level"), 5);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("cannot be saved")));
}

TEST_F(StorageTest, ProgressIsStillReadWhenNothingCanBeWritten) {
  ReachLevel(3);
  // The restart makes the next read come from the file and not from the memory of the former run.
  Restart();
  const FullDisk fullDisk;
  EXPECT_EQ(Preferences::GetInt("level"), 3);
  ReachLevel(4);
  EXPECT_EQ(Preferences::GetInt("level"), 4);
  // The disk is still full here, so the last attempt to save fails as well, without a second
  // error.
  Quit();
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("cannot be saved")));
}

TEST(DigestsTest, MatchThePublishedVectors) {
  EXPECT_EQ(Digests::ToHex(Digests::HmacMd5("Jefe", "what do ya want for nothing?")),
            "750c783e6ab0b503eaa86e310a5db738");
  EXPECT_EQ(Digests::ToHex(Digests::Sha256("")),
            "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
}

}  // namespace
}  // namespace Piecemeal
