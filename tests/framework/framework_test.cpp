/*
 * Tests the game framework on top of the engine: splash loading, haptics, screen facts, the
 * service locator, singletons, the build number and the frame rate display. The fixture writes a
 * config with two scenes and registers the framework's types so that JSON objects can name them.
 * Tests then run frames and compare what reached the fake device, the log or the listeners. Many
 * checks sit just before and just after a moment in time, so the frame rate and the waits belong
 * together.
 */
#include "engine/device/screen.h"
#include "engine/ui/text.h"
#include "framework/boot/scene_loader.h"
#include "framework/common/build_number_container.h"
#include "framework/common/service_locator.h"
#include "framework/common/singletons.h"
#include "framework/framework_types.h"
#include "framework/native/haptic_manager.h"
#include "framework/native/screen_manager.h"
#include "support/engine_test.h"

namespace Piecemeal::Tessavine {
namespace {

using namespace Lite::AntiPattern;
using namespace Lite::Bootstrap;
using namespace Native;
using testing::ElementsAre;
using testing::IsEmpty;

// A singleton of the tests' own, registered below so that a scene can hold a rival copy of it.
class Lighthouse : public SingletonComponent<Lighthouse> {};

class FrameworkTest : public EngineTest {
 protected:
  FrameworkTest() {
    // "boot" has index 0 and "first" index 1, so a scene index of 9 is out of range.
    WriteContent("config.json", R"({"scenes": ["boot", "first"], "process": null})");
    WriteContent("scenes/first.json", R"({"objects": []})");
  }

  void RegisterTypes(TypeRegistry& types) override {
    RegisterFrameworkTypes(types);
    types.Add<Lighthouse>();
  }

  /// Opens a scene with a splash loader that has these fields, and listens to it.
  void StartLoader(const std::string& fields) {
    // The fields are one JSON object, which becomes the value of "SceneLoader".
    LoadObjects(R"([{"name": "Splash", "VideoPlayer": {"video": "splash"}, "SceneLoader": )" + fields + "}]");
    // One test calls this several times, so loads announced in the pass before are dropped before
    // listening again.
    announced.clear();
    Find<SceneLoader>()->OnSceneLoadStarted().Subscribe(
        WholeRun(), [this](const HeldSceneLoad& load) { announced.push_back(load); });
  }

  std::vector<HeldSceneLoad> announced;
};

TEST_F(FrameworkTest, TheVideosEndOrTheDeadlineStartsOneLoadThatStaysHeld) {
  // The seconds tell when the load must start: when the video ends at 2, at a set deadline of 0.5
  // that comes before that end, and at the default deadline of 3 when no player is given.
  const std::pair<const char*, float> cases[] = {
      {R"({"splashScreenPlayer": "."})", 2},
      {R"({"splashScreenPlayer": ".", "forceStartLoadingTime": 0.5})", 0.5f},
      {"{}", 3},
  };
  for (const auto& [fields, seconds] : cases) {
    SCOPED_TRACE(fields);
    StartLoader(fields);
    Wait(seconds - 0.1f);
    EXPECT_THAT(announced, IsEmpty());
    Wait(0.2f);
    EXPECT_EQ(announced.size(), 1);
    // Long enough for the other trigger to pass too. With the deadline at 0.5, the video still
    // ends at 2 and must not start a second load.
    Wait(4);
    ASSERT_EQ(announced.size(), 1);
    EXPECT_EQ(announced[0].waitTime, 1);
    // The load waits for permission to activate, which nobody gives here.
    EXPECT_FALSE(announced[0].operation->IsDone());
  }
}

TEST_F(FrameworkTest, AnAdditiveLoadBecomesTheActiveSceneAndARefusedOneIsNotAnnounced) {
  StartLoader(R"({"sceneToLoad": 9})");
  Find<SceneLoader>()->ForceLoad();
  // The refused load is reported as an error, and listeners never receive an operation for it.
  EXPECT_THAT(announced, IsEmpty());
  EXPECT_EQ(TakeErrors().size(), 1);

  StartLoader(R"({"loadSceneMode": "Additive"})");
  Find<SceneLoader>()->NoSplashScreenLoad();
  EXPECT_EQ(announced.at(0).waitTime, 0.05f);
  announced[0].operation->SetAllowActivation(true);
  Step();
  EXPECT_EQ(Scenes::Active().Name(), "first");
  // The loader is still found because an additive load keeps the scene it came from.
  EXPECT_TRUE(Find<SceneLoader>());
}

TEST_F(FrameworkTest, EachKindOfPulseHasItsOwnLengthAndStrength) {
  using enum HapticNotificationType;
  using enum HapticImpactType;
  // Each pulse gets a manager of its own, since a single one would drop those that fall into its
  // cooldown.
  for (const auto type : {Success, Warning, Error}) HapticManager(true).HapticNotification(type);
  for (const auto type : {Light, Medium, Heavy}) HapticManager(true).HapticImpact(type);
  HapticManager(true).HapticSelection();
  Wait(1);

  EXPECT_THAT(device->pulses, ElementsAre(Pulse{100, 120}, Pulse{120, 200}, Pulse{180, 220}, Pulse{20, 40},
                                          Pulse{40, 120}, Pulse{80, 255}, Pulse{10, 5}));
}

TEST_F(FrameworkTest, APulseIsDroppedDuringTheCooldownWhenDisabledAndWhenUnsupported) {
  // Frames of 10 ms are needed to tell 0.06 from 0.07 seconds.
  framesPerSecond = 100;
  HapticManager haptics(true);
  haptics.HapticImpact(HapticImpactType::Light);
  Wait(0.06f);
  // At 0.06 seconds the cooldown of the light pulse still runs and this one is lost. The heavy one
  // at 0.07 gets through.
  haptics.HapticImpact(HapticImpactType::Medium);
  haptics.HapticCancel();
  Wait(0.01f);
  haptics.HapticImpact(HapticImpactType::Heavy);
  Wait(1);

  haptics.ToggleHaptic();
  device->canVibrate = false;
  // Created after the device lost its vibration, while the other manager is switched off by the
  // toggle.
  HapticManager unsupported(true);
  for (HapticManager* silent : {&haptics, &unsupported}) {
    silent->HapticSelection();
    silent->HapticCancel();
  }

  EXPECT_THAT(device->pulses, ElementsAre(Pulse{20, 40}, Pulse{80, 255}));
  // Only the cancel made during the cooldown reached the device; the two silent managers pass on
  // neither pulses nor cancels.
  EXPECT_EQ(device->cancelledVibrations, 1);
}

TEST_F(FrameworkTest, TheScaleFactorRoundsHalvesToEven) {
  for (const auto& [factor, rounded] : {std::pair{2.5f, 2}, {3.5f, 4}, {2.4f, 2}}) {
    // The factor is the density divided by 160. So 400 gives 2.5 and rounds to 2, while 560 gives
    // 3.5 and rounds to 4; rounding halves up would turn the first into 3.
    Screen::Current().dotsPerInch = 160 * factor;
    EXPECT_EQ(ScreenManager().GetScreenScaleFactor(), rounded);
  }
  EXPECT_EQ(ScreenManager().GetScreenWidth(), 540);
  EXPECT_EQ(ScreenManager().GetScreenHeight(), 960);
}

TEST_F(FrameworkTest, TheLocatorKeepsTheFirstServiceOfATypeAndWarnsOfAMissingOne) {
  ServiceLocator& locator = ServiceLocator::Instance();
  const auto first = std::make_shared<ScreenManager>();
  // Starts out filled, so the check for null below proves that a failed lookup clears it.
  auto found = first;

  EXPECT_FALSE(locator.TryGetService(found));
  EXPECT_EQ(found, nullptr);
  locator.RegisterService(first);
  locator.RegisterService(std::make_shared<ScreenManager>());
  EXPECT_TRUE(locator.TryGetService(found));
  // The second registration only logs a warning and leaves the first service in place.
  EXPECT_EQ(found, first);
  EXPECT_THAT(log, ElementsAre("Service of type Tessavine.Native.ScreenManager not found!",
                               "Service of type Tessavine.Native.ScreenManager already registered!"));
}

TEST_F(FrameworkTest, LaterCopiesOfASingletonAndOfAUniqueObjectRemoveThemselves) {
  const char* objects =
      R"([{"name": "Rival", "Lighthouse": {}}, {"name": "Once", "OnlyOneInstanceOfThisObject": {}}])";
  // Asking for the instance creates it before the scene loads, which makes Rival the later copy.
  const Ref<Lighthouse> first = Lighthouse::Instance();
  LoadObjects(objects);
  EXPECT_TRUE(first);
  EXPECT_EQ(Lighthouse::Instance(), first);
  EXPECT_FALSE(Find<Lighthouse>("Rival"));
  EXPECT_TRUE(Scenes::FindObject("Once"));

  // With the first one gone, the next Rival to load may take its place.
  DestroyNow(first);
  LoadObjects(objects);
  EXPECT_EQ(Lighthouse::Instance()->Name(), "Rival");
  // No "Once" can be found after the second load: the new copy gives way even though the earlier
  // one is not found any more either.
  EXPECT_FALSE(Scenes::FindObject("Once"));
}

TEST_F(FrameworkTest, AnUnusableBuildNumberReadsAsZeroAndIsReportedOnce) {
  // A lone brace is not valid JSON, so the file exists but cannot be parsed.
  WriteContent("resources/Tessavine/BuildNumber.json", "{");
  for (int read = 0; read < 2; ++read)
    EXPECT_EQ(Lite::Utils::BuildNumberContainer::Instance()->BuildNumber(), 0);

  // The second read uses the container made by the first, so neither the message nor the error is
  // repeated.
  EXPECT_EQ(CountLogged("TESSAVINE LITE: There's no build number container. Creating a new one."), 1);
  EXPECT_EQ(TakeErrors().size(), 1);
}

TEST_F(FrameworkTest, TheFrameRateIsShownAfterEachBatchOfFrames) {
  framesPerSecond = 32;
  LoadObjects(R"([{"name": "Fps", "Canvas": {}, "Text": {}, "ShowFps": {"fpsText": "."}}])");
  Step(19);
  EXPECT_EQ(Find<Text>()->GetText(), "");
  // The slower rate is set before the twentieth frame, which completes the batch. A mean that
  // included it would be 20 / (19/32 + 1/16), about 30, but the text says 32, so the slowdown
  // counts only for the next batch.
  framesPerSecond = 16;
  Step();
  EXPECT_EQ(Find<Text>()->GetText(), "32");
  Step(20);
  EXPECT_EQ(Find<Text>()->GetText(), "16");
}

}  // namespace
}  // namespace Piecemeal::Tessavine
