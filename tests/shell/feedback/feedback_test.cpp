/*
 * Makes sounds and haptic pulses in a loaded level and reads them back from the lists `played` and
 * `device->pulses`. The settings tests click the toggles, restart and open the level again, so
 * what they see must come from saved state. As clicks can leave entries of their own, the lists
 * are cleared just before the noise that counts.
 */
#include "arcade_idle/player/player_signals.h"
#include "engine/graphics/sprite.h"
#include "engine/scene/assets.h"
#include "framework/native/haptic_manager.h"
#include "shell/feedback/sound_haptic_manager.h"
#include "shell/shell_level_test.h"
#include "shell/wiring/setting_toggles.h"

namespace Piecemeal::Zuvel {
namespace {

using Sounds::SoundManager;
using Sounds::SoundPlayer;
using Tessavine::Native::HapticImpactType;
using Tessavine::Native::HapticManager;
using testing::IsEmpty;

class FeedbackTest : public ShellLevelTest {
 protected:
  static Ref<AudioClip> Clip() { return Assets::Load<AudioClip>("coin"); }
  static int Voices() { return static_cast<int>(Scenes::FindAll<SoundPlayer>().size()); }
  static std::string IconOf(std::string_view toggle) {
    return Find<SettingToggle>(toggle)->icon->sprite->Name();
  }
};

TEST_F(FeedbackTest, ThePoolGrowsOnlyToTheSoundsThatOverlap) {
  OpenLevel();
  const Ref<SoundManager> sounds = Find<SoundManager>();
  for (int round = 0; round < 3; ++round) {
    // An empty clip must neither play nor take a voice, so three rounds give 6 sounds and not 9.
    sounds->Spawn({}, kZero, 1, 1);
    sounds->Spawn(Clip(), kZero, 1, 1);
    sounds->SpawnRandomPitch(Clip(), kZero);
    // The random pitch may be as low as 0.9, which stretches a clip to 1.11 times its length.
    // Waiting for 1.2 times lets both voices return to the pool before the next round.
    Wait(Clip()->Length() * 1.2f + 0.1f);
  }
  EXPECT_EQ(played.size(), 6);
  EXPECT_EQ(Voices(), 2);
  EXPECT_EQ(Service<SoundPlayer::Pool>()->IdleCount(), 2);
}

TEST_F(FeedbackTest, TheMasterVolumeScalesASoundOnlyWhenItIsUsed) {
  OpenLevel();
  const Ref<SoundManager> sounds = Find<SoundManager>();
  // The volume is set but not yet switched on, so the first sound keeps its 0.8 and only the
  // second is halved.
  sounds->masterVolume = 0.5f;
  sounds->Spawn(Clip(), kUp, 0.8f, 2);
  sounds->useMasterVolume = true;
  sounds->SpawnRandomPitch(Clip(), kUp);

  ASSERT_EQ(played.size(), 2);
  EXPECT_THAT(played[0], testing::FieldsAre(Clip(), 0.8f, 2, kUp));
  EXPECT_THAT(played[1], testing::FieldsAre(Clip(), 0.5f, testing::FloatNear(1, 0.1f), kUp));
}

TEST_F(FeedbackTest, TheTogglesSilenceTheGameEvenAfterARestart) {
  const char* objects = R"({"name": "Screens", "template": "ui/screens", "SoundHapticManager": {}})";
  // The runner pulses through the device bridge's own manager.
  const auto pulseAsTheRunner = [] { Service<HapticManager>()->HapticImpact(HapticImpactType::Light); };
  // Makes two sounds and two pulses by four different routes: the level's manager gives one of
  // each, the bridge a pulse and the interface a sound.
  const auto makeNoise = [&] {
    Find<SoundHapticManager>()->Play(Clip(), HapticImpactType::Heavy, kZero);
    pulseAsTheRunner();
    UiSounds::Play(Clip());
  };
  OpenLevel(objects);
  Click("SoundToggle");
  Click("HapticsToggle");
  device->pulses.clear();
  pulseAsTheRunner();
  EXPECT_THAT(device->pulses, IsEmpty());

  Restart();
  OpenLevel(objects);
  device->pulses.clear();
  makeNoise();
  EXPECT_EQ(IconOf("SoundToggle"), "sound_off");
  EXPECT_EQ(IconOf("HapticsToggle"), "haptics_off");
  EXPECT_THAT(played, IsEmpty());
  EXPECT_THAT(device->pulses, IsEmpty());
  // A muted sound must not even take a voice from the pool.
  EXPECT_EQ(Voices(), 0);

  Click("HapticsToggle");
  Click("SoundToggle");
  // The second restart shows that switching back on is saved as well as switching off.
  Restart();
  OpenLevel(objects);
  played.clear();
  device->pulses.clear();
  makeNoise();
  EXPECT_EQ(IconOf("SoundToggle"), "sound_on");
  EXPECT_EQ(played.size(), 2);
  EXPECT_EQ(device->pulses.size(), 2);
}

TEST_F(FeedbackTest, AMutedGameStaysSilentWhenTheInterfaceHasLostItsOwnMute) {
  OpenLevel();
  Click("SoundToggle");
  // Puts the interface's own mute out of step with the saved sound setting. Opening the level
  // after the restart has to bring it back in line.
  UiSounds::SetMuted(false);

  Restart();
  OpenLevel();
  EXPECT_TRUE(UiSounds::IsMuted());
}

TEST_F(FeedbackTest, OnlyAnInterfaceEventWithASourceTicks) {
  OpenLevel();
  Ui::GameEvents().Fire({"Anonymous"});
  EXPECT_THAT(device->pulses, IsEmpty());
  Ui::GameEvents().Fire({"Pressed", Named("Level")});
  EXPECT_EQ(device->pulses.size(), 1);
}

TEST_F(FeedbackTest, AResourceHitPlaysItsEffectsWhereThereAreAny) {
  // The "." points the manager at the FeedbackSet on its own object.
  OpenLevel(
      R"({"name": "Rich", "FeedbackManager": {"resourceHitFb": "."}, "FeedbackSet": {"sound": "chop"}})");
  Fire<ArcadeIdle::Signals::ResourceSignals::ResourceHitSignal>();
  EXPECT_EQ(played.size(), 1);
}

}  // namespace
}  // namespace Piecemeal::Zuvel
