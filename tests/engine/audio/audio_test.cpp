/*
 * Checks how long a source counts as playing, that broken sound files are refused, and that sound
 * reaches a real output. The last test records to a wave file in a child process and searches it
 * for anything but silence.
 */
#include <cstdlib>

#include "engine/audio/audio_source.h"
#include "engine/core/time.h"
#include "engine/scene/assets.h"
#include "engine/storage/files.h"
#include "support/engine_test.h"

namespace Piecemeal {
namespace {

using AudioTest = EngineTest;

TEST_F(AudioTest, ASourcePlaysForItsClipsLengthOverItsPitchEvenWhileTheGameIsPaused) {
  LoadObjects(R"([{"name": "Horn", "AudioSource": {"clip": "fanfare", "pitch": 2}}])");
  const Ref<AudioSource> source = Find<AudioSource>();
  Time::SetScale(0);
  source->Play();
  // Pitch 2 halves the playing time. The checks fall 0.05 s before and after that end, and time
  // scale 0 must not hold it up.
  Wait(source->clip->Length() / 2 - 0.05f);
  EXPECT_TRUE(source->IsPlaying());
  Wait(0.1f);
  EXPECT_FALSE(source->IsPlaying());

  source->Play();
  source->object().SetActive(false);
  EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioTest, AFileThatIsNoSoundIsAContentError) {
  WriteContent("sounds/noise.wav", "RIFF and nothing more");
  EXPECT_THROW(Assets::Load<AudioClip>("noise"), ContentError);
}

// OpenAL reads its settings once in a process, so it gets a process of its own.
TEST_F(AudioTest, MoreSoundsThanVoicesReachTheDevice) {
  LoadObjects(R"([{"name": "Ears", "AudioListener": {}},
                  {"name": "Horn", "position": [3, 0, 20], "AudioSource": {"clip": "fanfare"}}])");
  const std::filesystem::path recording = dataFolder / "heard.wav";
  Files::Replace(dataFolder / "openal.conf", "[wave]\nfile = " + recording.string() + "\n");
  const auto isAudible = [&] {
    // Skips the file header, whose bytes are not zero even when the recording is silent.
    constexpr size_t kPastTheHeader = 1000;
    return Files::ReadAll(recording).find_first_not_of('\0', kPastTheHeader) != std::string::npos;
  };
  // The environment is changed in the child alone. The wait for sound is bounded at 3000 * 10 ms,
  // about 30 s.
  EXPECT_EXIT(
      {
        setenv("ALSOFT_CONF", (dataFolder / "openal.conf").c_str(), 1);
        setenv("ALSOFT_DRIVERS", "wave", 1);
        Mixer::Current().OpenDevice();
        for (int frame = 0; frame < 100; ++frame) {
          // Muted sounds take up voices without being audible, so what is heard can only come from
          // the source played after them.
          Audio::PlayOneShot(Find<AudioSource>()->clip, /*volume=*/0);
          Step();
        }
        Find<AudioSource>()->Play();
        for (int waits = 0; waits < 3000 && !isAudible(); ++waits) usleep(10'000);
        Quit();
        std::_Exit(isAudible() ? 0 : 1);
      },
      testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace Piecemeal
