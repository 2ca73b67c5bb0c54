/*
 * Checks the save system through the file it leaves on disk as well as through its own getters. A
 * value set goes into memory first; the save mode and a cooldown of one second then decide when
 * the whole set is written, together with a timestamp, a write counter and a digest in a second
 * file. The fixture's callback collects the answers, so the tests can also tell which calls gave
 * none. Some tests read with a second instance on the same name, which has to load the file before
 * it sees the values.
 */
#include <sys/resource.h>

#include <csignal>
#include <cstdio>
#include <limits>

#include "engine/core/time.h"
#include "engine/scene/config.h"
#include "engine/storage/files.h"
#include "framework/save/save_system_json.h"
#include "support/engine_test.h"

namespace Piecemeal::Tessavine::Lite::Utils {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::MatchesRegex;
using testing::Not;
using testing::StartsWith;
using testing::ThrowsMessage;

class SaveSystemTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Step();
  }

  std::string OnDisk(const char* name = "SaveData") const { return Files::ReadAll(dataFolder / name); }
  // Replaces only the data and leaves the digest file as it was, so the next check finds the two
  // at odds.
  void PutOnDisk(std::string_view text) const { Files::Replace(dataFolder / "SaveData", text); }

  SaveSystemJson save{"SaveData", true, 1};
  std::vector<bool> answers;
  // Answers are collected only from calls that pass this, so their number shows which of those
  // calls reported back.
  ISaveSystem::SavedCallback note = [this](bool saved) { answers.push_back(saved); };
};

// Gives the first line a command prints, without its line end, or an empty text if the command
// could not be started.
std::string OutputOf(const std::string& command) {
  std::string output;
  const std::unique_ptr<FILE, decltype(&pclose)> pipe(popen(command.c_str(), "r"), pclose);
  // The character stays an int until it is added, so that byte 255 is not taken for EOF.
  for (int c; pipe && (c = std::fgetc(pipe.get())) != EOF && c != '\n';) output += static_cast<char>(c);
  return output;
}

TEST_F(SaveSystemTest, TheFileIsOneLineOfJsonTextsAndItsDigestIsWhatAnOutsideToolComputes) {
  // With no file yet, loading succeeds and does not create one.
  EXPECT_TRUE(save.InitSaveData());
  EXPECT_TRUE(save.IsEmptySave());
  EXPECT_EQ(OnDisk(), "");

  save.SetValue("Settings:AudioOn", true);

  EXPECT_FALSE(save.IsEmptySave());
  // Values are stored as texts that hold JSON, which is why true has quotes. The counter "_v" is 0
  // in the first write.
  EXPECT_THAT(OnDisk(), MatchesRegex(R"(\{"Settings:AudioOn":"true",)"
                                     R"("_timestamp":"../../.... ..:..:..","_v":"0"\})"));
  // The digest is an HMAC-MD5 of the data file's bytes. Its 16 bytes make 24 characters of Base64,
  // so one line of output holds it all.
  const std::string digest =
      OutputOf(fmt::format("openssl dgst -md5 -hmac {} -binary '{}' | openssl base64",
                           Config::Get("saveDigestKey").AsText(), save.Path().string()));
  // The digest is itself stored as a JSON text inside a text, hence the escaped quotes around it.
  EXPECT_THAT(OnDisk("SaveData_hash"), StartsWith(R"({"hash":"\")" + digest + R"(\"","_timestamp":)"));
}

TEST_F(SaveSystemTest, EveryKindOfValueComesBackInTheNextRun) {
  const DateTime now = DateTime::Now();
  const std::string text = "quote \" and caf\u00e9";
  // The sizes 0 to 3 all differ, so each size can serve as a key. Zero bytes at the ends must
  // survive too.
  const std::vector<SaveValue::Bytes> byteStrings{{}, {0}, {255, 0}, {1, 2, 0}};
  // Skip changes only the values in memory, so the one SaveData below writes them together.
  save.SetValue("number", -7, SaveMode::Skip);
  save.SetValue("text", text, SaveMode::Skip);
  save.SetValue("time", now, SaveMode::Skip);
  save.SetValue("noon", "2020-01-01T14:00:00.1234567+02:00", SaveMode::Skip);
  for (const auto& bytes : byteStrings) save.SetValue(std::to_string(bytes.size()), bytes, SaveMode::Skip);
  save.SaveData();

  SaveSystemJson next("SaveData", true);
  // Reading does not load the file by itself: before InitSaveData the default comes back.
  EXPECT_EQ(next.GetValue("number", 1), 1) << "before the first load";
  EXPECT_TRUE(next.InitSaveData());
  EXPECT_EQ(next.GetValue("number", 1), -7);
  EXPECT_EQ(next.GetValue<std::string>("text", ""), text);
  EXPECT_EQ(next.GetValue("time", DateTime()), now);
  // 14:00 at two hours ahead of UTC is 12:00 UTC, and the seven digits of fraction do not disturb
  // the whole seconds.
  EXPECT_EQ(next.GetValue("noon", DateTime()).unixSeconds, 1577880000);
  for (const auto& bytes : byteStrings) {
    EXPECT_EQ(next.GetValue<SaveValue::Bytes>(std::to_string(bytes.size()), std::nullopt), bytes);
  }
}

TEST_F(SaveSystemTest, TheCooldownHoldsNormalWritesBackForASecondOfRealTime) {
  // Stops game time, so a cooldown that followed it would never end.
  Time::SetScale(0);
  save.SetValue("first", 1, SaveMode::Normal, note);
  Wait(0.5f);
  // Half a second after the first write this stays in memory, and its callback is not called.
  save.SetValue("held", 2, SaveMode::Normal, note);
  EXPECT_THAT(OnDisk(), Not(HasSubstr("held")));

  save.SetValue("forced", 3, SaveMode::Force, note);
  // A forced write ignores the cooldown and takes the held value along.
  EXPECT_THAT(OnDisk(), HasSubstr("held"));

  Wait(1.1f);
  // The cooldown is over by now, so it is the Skip mode that keeps this off the disk.
  save.SetValue("skipped", 4, SaveMode::Skip, note);
  EXPECT_THAT(OnDisk(), Not(HasSubstr("skipped")));
  save.SaveData(SaveMode::Normal, note);
  // Three writes were made, counted 0, 1 and 2. Keys stay in the order they were first added, so
  // the later values follow "_v".
  EXPECT_THAT(OnDisk(), HasSubstr(R"("_v":"2","held":"2","forced":"3","skipped":"4")"));
  // One answer each for the first, the forced and the last write; the held and skipped calls gave
  // none.
  EXPECT_THAT(answers, ElementsAre(true, true, true));
}

TEST_F(SaveSystemTest, AChangeTheCooldownHeldBackIsWrittenWhenItEndsWhenFocusIsLostOrAtQuit) {
  const std::pair<const char*, std::function<void()>> moments[] = {
      {"cooldown", [this] { Wait(0.85f); }},
      {"focus", [this] { engine->SetFocus(false); }},
      {"quit", [this] { Quit(); }},
  };
  for (const auto& [moment, letItCome] : moments) {
    // A new instance has no cooldown running, so its first value is written at once.
    SaveSystemJson settings("SaveData", true, 1);
    settings.InitSaveData();
    settings.SetValue("Settings:HapticsOn", true);
    Wait(0.2f);
    settings.SetValue("Settings:HapticsOn", false, SaveMode::Normal, note);
    settings.SetValue("skipped", 1, SaveMode::Skip);
    // 0.2 + 0.75 is 0.95 seconds after the first write, just inside the cooldown.
    Wait(0.75f);
    EXPECT_THAT(OnDisk(), HasSubstr(R"("Settings:HapticsOn":"true")")) << moment;

    letItCome();
    // The skipped value goes out with the held one, because a write holds the whole set.
    EXPECT_THAT(OnDisk(), AllOf(HasSubstr(R"("Settings:HapticsOn":"false")"), HasSubstr(R"("skipped":"1")")))
        << moment;
  }
  // The held change does reach the disk, but the callback passed with it is not called, so callers
  // cannot wait for it.
  EXPECT_THAT(answers, testing::IsEmpty());
}

TEST_F(SaveSystemTest, AValueThatTheFileCouldNotGiveBackIsRefusedAndTheOldOneKept) {
  save.SetValue("kept", 1.5f, SaveMode::Force, note);
  const std::string saved = OnDisk();
  // JSON has no form for NaN or infinity. The byte E9 opens a longer UTF-8 sequence that never
  // follows, so that text cannot be stored either.
  const std::pair<std::function<void()>, const char*> refusals[] = {
      {[&] { save.SetValue("kept", std::numeric_limits<float>::quiet_NaN(), SaveMode::Force, note); },
       "The value for kept cannot be saved: it holds a number that is not finite"},
      {[&] { save.SetValue("kept", -std::numeric_limits<float>::infinity(), SaveMode::Force, note); },
       "The value for kept cannot be saved: it holds a number that is not finite"},
      {[&] {
         save.SetValue("kept", std::vector<float>{2, std::numeric_limits<float>::infinity()});
       },
       "The value for kept cannot be saved: it holds a number that is not finite"},
      {[&] { save.SetValue("kept", std::string("caf\xe9"), SaveMode::Normal, note); },
       "The value for kept cannot be saved: it holds a text that is not UTF-8"},
  };
  for (const auto& [setValue, message] : refusals) {
    EXPECT_THAT(setValue, ThrowsMessage<ArgumentError>(testing::StrEq(message)));
  }

  // The forced write answered true. Each refusal that was given the callback answered false as
  // well as throwing; the one with the vector had none to call.
  EXPECT_THAT(answers, ElementsAre(true, false, false, false));
  EXPECT_EQ(save.GetValue("kept", 0.f), 1.5f);
  EXPECT_EQ(OnDisk(), saved);
}

TEST_F(SaveSystemTest, AnEditedFileFailsItsCheckButIsUsedAndABrokenOneReadsAsEmpty) {
  save.SetValue("coins", 1);
  PutOnDisk(R"({"coins": "99", "bare": false})");
  // The digest still belongs to the old contents, so the check fails, but the values are loaded
  // all the same.
  EXPECT_FALSE(save.InitSaveData());
  EXPECT_THAT(log, ElementsAre("TESSAVINE LITE: Save data valid: False"));
  EXPECT_EQ(save.GetValue("coins", 0), 99);
  // A plain JSON false is accepted besides the usual text form; the default of true shows that it
  // was really read.
  EXPECT_FALSE(save.GetValue("bare", true));

  PutOnDisk(R"({"coins": "99", )");
  EXPECT_FALSE(save.InitSaveData());
  EXPECT_THAT(TakeErrors(), ElementsAre(StartsWith("TESSAVINE LITE: ")));
  // The failed load also drops the values loaded before, so 99 is not left over.
  EXPECT_FALSE(save.HasKey("coins"));
}

TEST_F(SaveSystemTest, AnUnreadableValueGivesTheDefaultAndRaisesOnlyWhenThereIsNone) {
  PutOnDisk(R"({"garbled": "tru", "null": "null"})");
  save.HashInit();

  // "tru" is not valid JSON, and a default hides that.
  EXPECT_TRUE(save.GetValue("garbled", true));
  EXPECT_EQ(save.GetValue<std::string>("null", "default"), "default");
  // A missing key without a default gives nothing and does not throw, unlike a stored value that
  // is unreadable or null.
  EXPECT_EQ(save.GetValue<std::string>("absent", std::nullopt), std::nullopt);
  EXPECT_THROW(save.GetValue<std::string>("garbled", std::nullopt), ContentError);
  EXPECT_THAT([&] { save.GetValue<std::string>("null", std::nullopt); },
              ThrowsMessage<Error>(StartsWith("Trying to get value of type String from save system.")));
}

TEST_F(SaveSystemTest, EmptyAndReservedKeysAreRefused) {
  const auto refusal = [](const char* message) {
    return ThrowsMessage<ArgumentError>(testing::StrEq(message));
  };
  save.SetValue("kept", 1);

  EXPECT_THAT([&] { save.HasKey(""); }, refusal("Key must have a value"));
  EXPECT_THAT([&] { save.SetValue("", 1, SaveMode::Force, note); }, refusal("Key must have a value"));
  EXPECT_THAT([&] { save.SetValue("_v", 1, SaveMode::Force, note); },
              refusal("_v is reserved for SaveSystem and cannot be set by user"));
  EXPECT_THAT(([&] {
                save.RemoveKeys({"kept", "_timestamp"}, SaveMode::Force, note);
              }),
              refusal("_timestamp is reserved for SaveSystem and cannot be removed by user"));

  EXPECT_THAT(answers, ElementsAre(false, false, false));
  // The keys are removed in turn, so "kept" has left memory before the reserved key throws.
  // Nothing is written after that, and the file still holds it.
  EXPECT_FALSE(save.HasKey("kept"));
  EXPECT_THAT(OnDisk(), HasSubstr("kept"));
}

TEST_F(SaveSystemTest, RemovingWritesOnlyWhenSomethingWentAndRemovingAllRestartsTheCounter) {
  // Forced, so that each of the three is written at once and the counter stands at 2.
  for (const char* key : {"a", "b", "c"}) save.SetValue(key, 1, SaveMode::Force);

  save.RemoveKey("absent", SaveMode::Force, note);
  save.RemoveKeys({"absent"}, SaveMode::Force, note);
  save.RemoveKey("a", SaveMode::Force, note);
  save.RemoveKeys({"b", "absent"}, SaveMode::Force, note);
  // Four calls give three answers: of the two that remove nothing, one answers false and the other
  // stays silent.
  EXPECT_THAT(answers, ElementsAre(false, true, true));
  // Only the two real removals write, taking the counter from 2 to 4.
  EXPECT_THAT(OnDisk(), MatchesRegex(R"(\{"_timestamp":"[^"]*","_v":"4","c":"1"\})"));

  save.RemoveAllData();
  EXPECT_THAT(OnDisk(), MatchesRegex(R"(\{"_timestamp":"[^"]*","_v":"0"\})"));
}

TEST_F(SaveSystemTest, NeitherAWriteBeforeTheLoadNorAFullDiskLosesWhatWasSaved) {
  PutOnDisk(R"({"old": "1"})");
  // Setting a value before any load must read the existing file first, or "old" would be
  // overwritten.
  save.SetValue("early", 2);
  const std::string saved = OnDisk();
  EXPECT_THAT(saved, StartsWith(R"({"old":"1","early":"2")"));

  rlimit usual{};
  getrlimit(RLIMIT_FSIZE, &usual);
  // Lowers only the soft limit, so the process may raise it again. Files cannot grow past 8 bytes,
  // which makes writes fail as on a full disk.
  const rlimit tiny{8, usual.rlim_max};
  // Going over the limit raises SIGXFSZ, which by default ends the process; ignored, the write
  // returns an error instead.
  const auto usualHandler = std::signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &tiny);
  // A failed write throws to the caller of a forced save and does not call the callback.
  EXPECT_THROW(save.SetValue("lost", 3, SaveMode::Force, note), FileError);
  save.SetValue("held", 4, SaveMode::Normal, note);
  // This write has no caller to throw to, so its failure is logged as an error.
  engine->SetFocus(false);
  EXPECT_THAT(TakeErrors(), ElementsAre(StartsWith("TESSAVINE LITE: ")));
  // The limit holds for the whole process, so it must be restored before anything else writes
  // files.
  setrlimit(RLIMIT_FSIZE, &usual);
  std::signal(SIGXFSZ, usualHandler);

  EXPECT_THAT(answers, testing::IsEmpty());
  EXPECT_EQ(OnDisk(), saved);
  // The load succeeds, so the data and its digest still match: neither failed write replaced just
  // one of them.
  EXPECT_TRUE(save.InitSaveData());
}

}  // namespace
}  // namespace Piecemeal::Tessavine::Lite::Utils
