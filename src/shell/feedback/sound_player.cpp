/*
 * Sets up an audio source for one clip, then watches it frame by frame and reports when it has
 * stopped.
 */
#include "shell/feedback/sound_player.h"

namespace Piecemeal::Zuvel::Sounds {

void SoundPlayer::Describe(Type<SoundPlayer>& type) { type.Required("source", &SoundPlayer::source); }

void SoundPlayer::Initialization(Ref<AudioClip> clip, const Vector3& startPos, float volume, float pitch,
                                 std::function<void()> onComplete) {
  transform().SetPosition(startPos);
  source->volume = volume;
  source->pitch = pitch;
  source->clip = clip;
  source->Play();
  // Has to follow `Play`: the routine tests `IsPlaying` first, and would complete at once on a
  // source not yet started.
  StartRoutine(AwaitEnd(std::move(onComplete)));
}

// The callback is taken by value, so the coroutine owns it across the frames it waits.
Routine SoundPlayer::AwaitEnd(std::function<void()> onComplete) {
  while (source->IsPlaying()) co_await NextFrame();
  if (onComplete) onComplete();
}

}  // namespace Piecemeal::Zuvel::Sounds
