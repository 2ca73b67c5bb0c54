#include "analytics/analytics_manager.h"
#include "analytics/analytics_types.h"
#include "analytics/boot/analytics_initializer.h"
#include "analytics/clients/journal.h"
#include "analytics/clients/stand_in_clients.h"
#include "analytics/services/service_wrappers.h"
#include "analytics/settings/idfa_authorization.h"
#include "analytics/user_id_manager.h"
#include "engine/core/time.h"
#include "engine/inject/container.h"
#include "framework/framework_types.h"
#include "support/engine_test.h"
#include "support/journal_calls.h"

namespace Piecemeal::Tessavine::Analytics {
namespace {

using Lite::Bootstrap::HeldSceneLoad;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;

/// Announces whatever a test pushes.
class ManualLoader : public Component, public Lite::Bootstrap::ISceneLoader {
 public:
  // Hands out the subject itself, so a test's `loads.Push` reaches whoever has subscribed.
  Observable<HeldSceneLoad> OnSceneLoadStarted() const override { return loads; }

  Subject<HeldSceneLoad> loads;
};

/// The real hub, providers, wrappers and clients, seen through the journal.
class AnalyticsTest : public EngineTest {
 protected:
  // GoogleTest constructs the fixture before `SetUp` and the test body, so both files exist by
  // then.
  AnalyticsTest() {
    WriteContent("config.json", R"({"scenes": []})");
    WriteContent("templates/process.json", R"({"name": "Process",
        "InstallerList": {"installers": [{"type": "GameInstaller"}, {"type": "AnalyticsInstaller"}]}})");
  }

  void RegisterTypes(TypeRegistry& types) override {
    RegisterFrameworkTypes(types);
    RegisterAnalyticsTypes(types);
    // The boot scenes below name this component in their JSON, so it has to be registered like the
    // real ones.
    types.Add<ManualLoader>();
  }

  // The file is written before the restart so that the new run finds it.
  void RestartWithSettings(std::string_view settings) {
    WriteContent("resources/Tessavine/AnalyticsSettings.json", settings);
    Restart();
  }

  template <class T>
  static std::shared_ptr<T> Service() {
    return Scenes::Persistent().GetContainer().Resolve<std::shared_ptr<T>>();
  }

  // The reference belongs to the current run. Call this again after a `Restart` rather than
  // keeping the result.
  static AnalyticsManager& Hub() { return *Service<AnalyticsManager>(); }

  /// A boot scene whose loads the test announces.
  void LoadBootScene() {
    LoadObjects(
        R"([{"name": "Boot", "ManualLoader": {}, "AnalyticsInitializer": {}, "AnalyticsInitializerWrapper": {},
        "InstallerList": {"installers": [{"type": "MainSceneInstaller"}, {"type": "AnalyticsMainSceneInstaller"}]}}])");
  }

  /// The client calls since the last time this was asked.
  std::vector<std::string> TakeCalls() const {
    // Read first, then delete: the removal is what makes the next call start from nothing.
    // Removing a file that does not exist is no error.
    std::vector<std::string> calls = JournalCalls(dataFolder);
    std::filesystem::remove(dataFolder / "analytics.jsonl");
    return calls;
  }
};

// Six events are raised before the start and must come out afterwards in the order raised. A
// missing level becomes "game" while an empty one stays empty, and scores lose their fraction
// towards zero: 12.9 gives 12 and -3.7 gives -3.
TEST_F(AnalyticsTest, EarlyEventsWaitAndFollowTheStartOfTheServicesInOrder) {
  Hub().OnGameStarted(std::nullopt);
  Hub().OnGameStarted("");
  Hub().OnGameCompleted(12.9f, "1");
  Hub().OnGameFailed(-3.7f, "2");
  Hub().OnCustomEvent("Plain");
  Hub().OnCustomEvent("Valued", 0.1f);
  EXPECT_THAT(TakeCalls(), IsEmpty());
  // The completed and the failed game are both queued under this name, hence two.
  EXPECT_EQ(CountLogged("TESSAVINE ANALYTICS: Providers not initialized. Queuing event GameFinished"), 2);

  Hub().Initialize(true, "user");
  // This second start must do nothing. `ElementsAre` below would fail on any call it added.
  Hub().Initialize(true, "another");

  const std::vector<std::string> calls = TakeCalls();
  EXPECT_THAT(
      std::vector(std::ranges::find(calls, "GameAnalytics.Initialize[]"), calls.end()),
      ElementsAre("GameAnalytics.Initialize[]", R"(GameAnalytics.ProgressionEvent[1,"game"])",
                  R"(GameAnalytics.ProgressionEvent[1,""])", R"(GameAnalytics.ProgressionEvent[2,"1",12])",
                  R"(GameAnalytics.ProgressionEvent[3,"2",-3])", R"(GameAnalytics.DesignEvent["Plain"])",
                  R"(GameAnalytics.DesignEvent["Valued",0.1])"));
  EXPECT_THAT(log, Contains("TESSAVINE ANALYTICS: Tracking pending events: 6"));
  EXPECT_THAT(log, Contains("TESSAVINE ANALYTICS | [GameAnalyticsProvider]: Sending event Valued"));
}

TEST_F(AnalyticsTest, EventsWaitWhileConsentIsWithdrawn) {
  Hub().Initialize(true, "user");
  // Drops the calls of the start, so that the checks below see only the event.
  TakeCalls();

  Hub().WithdrawConsent();
  Hub().OnGameCompleted("4");
  EXPECT_THAT(TakeCalls(), IsEmpty());
  Hub().GiveConsent();
  EXPECT_THAT(TakeCalls(), ElementsAre(R"(GameAnalytics.ProgressionEvent[2,"4"])"));
}

// Starting with `false` is final here: neither the event queued before it nor the one after
// `GiveConsent` may reach a client.
TEST_F(AnalyticsTest, WithoutConsentOnlyTheAttributionServicesStartAndNoEventIsEverSent) {
  Hub().OnGameStarted("1");
  Hub().Initialize(false, "user");
  Hub().GiveConsent();
  Hub().OnGameStarted("2");
  // Gives work put off to a later frame the chance to show up before the journal is read.
  Step(2);

  const std::vector<std::string> calls = TakeCalls();
  // `Each` rules out every other service, while `IsSupersetOf` asks for three calls without fixing
  // their order or number.
  EXPECT_THAT(calls, testing::Each(testing::AnyOf(StartsWith("Tenjin."), StartsWith("AppsFlyer."))));
  EXPECT_THAT(calls, testing::IsSupersetOf({"Tenjin.OptOut[]", "Tenjin.Connect[]", "AppsFlyer.Start[]"}));
}

// Each case sets just one of the two Android keys: the first has a secret key only for iOS, the
// second an empty game key. The AppsFlyer call proves that the other services started all the
// same.
TEST_F(AnalyticsTest, WithAnAndroidKeyUnsetAndLoggingOffEventsGoNowhereInSilence) {
  for (const char* settings :
       {R"({"gameAnalyticsAndroidGameKey": "key", "gameAnalyticsIosSecretKey": "key"})",
        R"({"gameAnalyticsAndroidGameKey": "", "gameAnalyticsAndroidSecretKey": "key"})"}) {
    RestartWithSettings(settings);
    Hub().OnGameStarted("1");
    Hub().Initialize(true, "user");

    const std::vector<std::string> calls = TakeCalls();
    EXPECT_THAT(calls, Not(Contains(StartsWith("GameAnalytics."))));
    EXPECT_THAT(calls, Contains("AppsFlyer.SetDebug[false]"));
    EXPECT_THAT(log, IsEmpty());
  }
}

TEST_F(AnalyticsTest, EachPlatformHasItsOwnKeysAndTheDefaultKeysComeFromTheConfiguration) {
  // One key is set for each platform, so an empty answer for the other shows that neither platform
  // borrows from its neighbour.
  RestartWithSettings(R"({"gameAnalyticsIosGameKey": "ios", "gameAnalyticsAndroidSecretKey": "android"})");
  const Ref<AnalyticsSettings> settings = AnalyticsSettings::Instance();

  EXPECT_EQ(settings->GetGameKey(Platform::IPhone), "ios");
  EXPECT_EQ(settings->GetGameKey(Platform::Android), "");
  EXPECT_EQ(settings->GetGameKey(Platform::Other), "");
  EXPECT_EQ(settings->GetSecretKey(Platform::Android), "android");
  // The file sets neither of these keys, so defaults must fill in. Only their shape is checked,
  // which lets the values change.
  EXPECT_THAT(settings->TenjinApiKey(), testing::MatchesRegex("[A-Z0-9]{32}"));
  EXPECT_THAT(settings->AppsflyerDevKey(), testing::MatchesRegex("[A-Za-z]{22}"));
}

TEST_F(AnalyticsTest, OnlyNewAdNetworksAreAdded) {
  const auto container = IdfaAuthorization::IdfaAuthorizationInfoContainer::Instance();
  // Of these four, the first is already in the container, the second is empty and the last repeats
  // the third. One is left to append after the two that were there.
  container->AddNewItemsToSkadNetworkIds({"v9wttpbfk9.skadnetwork", "", "new", "new"});

  EXPECT_THAT(container->SkadNetworkIds(),
              ElementsAre("v9wttpbfk9.skadnetwork", "n38lu8286q.skadnetwork", "new"));
}

TEST_F(AnalyticsTest, TheWrappersReuseClientsThatAreAlreadyThere) {
  // This client exists before the hub starts. Afterwards it must still be the only one, now on an
  // object named "GameAnalytics" instead of "Other".
  LoadObjects(R"([{"name": "Other", "GameAnalyticsClient": {}}])");
  Hub().Initialize(true, "user");
  Step(2);
  TakeCalls();
  // Facebook has already been started through the hub, so starting its wrapper again may only
  // activate the app.
  Service<IFacebookWrapper>()->Initialize();

  EXPECT_THAT(TakeCalls(), ElementsAre("Facebook.ActivateApp[]"));
  EXPECT_EQ(Scenes::FindAll<AnalyticsClients::GameAnalyticsClient>().size(), 1);
  EXPECT_EQ(Find<AnalyticsClients::GameAnalyticsClient>()->Name(), "GameAnalytics");
}

TEST_F(AnalyticsTest, TheFirstConversionIsReportedOnceForAnInstallation) {
  const auto client = AnalyticsClients::TenjinClient::GetInstance("key");
  TakeCalls();
  // The saved value outlives the restart, so the second run finds the conversion already reported
  // and stays silent. `InitSaveData` comes first in each run so that the wrapper can consult it.
  for (int run = 0; run < 2; ++run) {
    Restart();
    Service<Lite::Utils::ISaveSystem>()->InitSaveData();
    std::static_pointer_cast<TenjinWrapper>(Service<ITenjinWrapper>())->UpdateConversionValue(client);
  }

  EXPECT_THAT(TakeCalls(), ElementsAre("Tenjin.SetConversionValue[1]", R"(Tenjin.SendEvent["cv_1"])"));
  EXPECT_EQ(Service<Lite::Utils::ISaveSystem>()->GetValue("Game:CurrentConversion", 0), 1);
}

TEST_F(AnalyticsTest, TheUserIdIsDerivedOnceAndAgainOnlyWhenTheStoredOneIsUnreadable) {
  // Written out instead of computed with `SHA256Util`, so that a mistake in the hash shows up as
  // well.
  const std::string hashOfAbc = "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad";
  device->identifier = "abc";
  EXPECT_EQ(UserIdManager().GetUserId(), hashOfAbc);
  // Each `UserIdManager()` is a new object, so getting the old hash after this change proves that
  // the id came from storage.
  device->identifier = "changed";
  EXPECT_EQ(UserIdManager().GetUserId(), hashOfAbc);

  device->identifier = "abc";
  // The stored id is JSON text inside a JSON string. A quoted empty text is readable and is kept
  // as it is; a null, inside or outside the string, and text that does not parse lead to a new
  // derivation.
  const std::pair<const char*, std::string> cases[] = {{R"({"userId": "\"\""})", ""},
                                                       {R"({"userId": "null"})", hashOfAbc},
                                                       {R"({"userId": null})", hashOfAbc},
                                                       {R"({"userId": "not json"})", hashOfAbc}};
  for (const auto& [file, userId] : cases) {
    Files::Replace(dataFolder / "Analytics", file);
    EXPECT_EQ(UserIdManager().GetUserId(), userId) << file;
  }
}

TEST_F(AnalyticsTest, TheServicesStartUnderTheIdInMemoryWhenItCannotBeWrittenBack) {
  // Puts a directory with something in it where the id file belongs, so the file cannot be written
  // there.
  std::filesystem::create_directories(dataFolder / "Analytics" / "in the way");
  Hub().OnGameStarted("1");
  LoadBootScene();
  // There is no load to release and no time to wait, yet the announcement still starts analytics.
  Find<ManualLoader>()->loads.Push({nullptr, 0});

  EXPECT_THAT(TakeErrors(), Contains(StartsWith("TESSAVINE ANALYTICS: The user id is not saved: ")));
  const std::vector<std::string> calls = TakeCalls();
  EXPECT_THAT(calls,
              Contains(R"(AppsFlyer.SetCustomerUserId[")" + SHA256Util::Hash(device->identifier) + R"("])"));
  // The event raised before the start comes last, after every service has been set up.
  EXPECT_EQ(calls.back(), R"(GameAnalytics.ProgressionEvent[1,"1"])");
}

TEST_F(AnalyticsTest, TheGateReleasesTheLoadEvenWhenAnalyticsFailToStart) {
  // This scene leaves out `AnalyticsInitializer` and its installer, so the wrapper has nothing to
  // start and logs an error.
  LoadObjects(R"([{"name": "Boot", "ManualLoader": {}, "AnalyticsInitializerWrapper": {},
      "InstallerList": {"installers": [{"type": "MainSceneInstaller"}]}}])");
  const auto operation = std::make_shared<SceneLoad>();
  operation->SetAllowActivation(false);
  Find<ManualLoader>()->loads.Push({operation, 0.5f});
  // Just past the announced wait of 0.5, by when the load must be released in spite of the error.
  Wait(0.6f);

  EXPECT_TRUE(operation->AllowActivation());
  EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("AnalyticsInitializerWrapper")));
}

TEST_F(AnalyticsTest, ThePendingQueueKeepsOnlyTheNewestEventsWhileTheServicesWait) {
  // Two more than fit: events 0 and 1 are pushed out, and 2 up to `raised - 1` remain.
  const int raised = static_cast<int>(AnalyticsManager::kMostQueuedEvents) + 2;
  for (int event = 0; event < raised; ++event) Hub().OnCustomEvent(std::to_string(event));
  Hub().Initialize(true, "user");

  std::vector<std::string> calls = TakeCalls();
  std::erase_if(calls,
                [](const std::string& call) { return !call.starts_with("GameAnalytics.DesignEvent"); });
  // Must be an `ASSERT`, since `front` and `back` below are undefined on an empty vector.
  ASSERT_EQ(calls.size(), AnalyticsManager::kMostQueuedEvents);
  EXPECT_EQ(calls.front(), R"(GameAnalytics.DesignEvent["2"])");
  EXPECT_EQ(calls.back(), fmt::format(R"(GameAnalytics.DesignEvent["{}"])", raised - 1));
}

TEST_F(AnalyticsTest, TheGateStartsAnalyticsOnceAndReleasesEachLoadAfterItsOwnWaitInGameTime) {
  LoadBootScene();
  const auto announce = [](float waitTime) {
    const auto operation = std::make_shared<SceneLoad>();
    operation->SetAllowActivation(false);
    Find<ManualLoader>()->loads.Push({operation, waitTime});
    return operation;
  };

  // Starts analytics ahead of the timed loads. The last check then shows that the two later
  // announcements do not start them again.
  Find<ManualLoader>()->loads.Push({nullptr, 0});
  EXPECT_THAT(TakeCalls(), Contains("GameAnalytics.Initialize[]"));

  // At half speed the waits of 1 and 0.25 take 2 and 0.5 real seconds. The checks at 1.95 and 2.05
  // lie on either side of the slow one's end. It was announced first but is released last, so the
  // loads do not queue behind each other.
  Time::SetScale(0.5f);
  const auto slow = announce(1);
  const auto quick = announce(0.25f);
  Wait(1.95f);
  EXPECT_TRUE(quick->AllowActivation());
  EXPECT_FALSE(slow->AllowActivation());
  Wait(0.1f);
  EXPECT_TRUE(slow->AllowActivation());
  EXPECT_THAT(TakeCalls(), ElementsAre("Facebook.ActivateApp[]"));
}

TEST_F(AnalyticsTest, TheJournalStaysBoundedAndKeepsItsNewestLinesWhole) {
  using namespace AnalyticsClients;
  // The texts alone come to 600,000 bytes. Whatever is trimmed to stay within the limit, call 599
  // has to survive.
  for (int call = 0; call < 600; ++call) Journal::Record("Test", "Fill", {call, std::string(1000, 'x')});

  EXPECT_LE(std::filesystem::file_size(dataFolder / "analytics.jsonl"), Journal::kMostBytes);
  EXPECT_THAT(TakeCalls().back(), StartsWith("Test.Fill[599,"));

  // Leaves a half-written line without a line break. The next record must still be readable by
  // itself instead of being joined to the fragment, and the fragment must not appear as a call.
  Files::Replace(dataFolder / "analytics.jsonl", R"({"service": "Cut sh)");
  Journal::Record("Test", "Next");
  EXPECT_THAT(TakeCalls(), ElementsAre("Test.Next[]"));
}

}  // namespace
}  // namespace Piecemeal::Tessavine::Analytics
