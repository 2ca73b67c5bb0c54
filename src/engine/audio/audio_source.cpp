/*
 * Starts and stops one sound per source through the mixer, and keeps the list of listeners in step
 * with which are enabled. A source remembers the ticket of its latest sound and the real time at
 * which that ends.
 */
#include "engine/audio/audio_source.h"

#include "engine/core/time.h"
#include "engine/scene/scene_object.h"

namespace Piecemeal {

void AudioSource::Describe(Type<AudioSource>& type) {
  type.Field("clip", &AudioSource::clip)
      .Field("volume", &AudioSource::volume)
      .Field("pitch", &AudioSource::pitch)
      .Field("positional", &AudioSource::positional)
      .Operation("Play", &AudioSource::Play)
      .Operation("Stop", &AudioSource::Stop);
}

void AudioSource::Play() {
  Stop();
  if (!clip || !IsRunning()) return;
  Sound sound{.clip = clip, .volume = volume, .pitch = pitch};
  if (positional) sound.position = transform().Position();
  _endTime = Time::Now(Clock::Real) + sound.Duration();
  _ticket = Mixer::Current().Play(sound);
}

void AudioSource::Stop() {
  // Once the sound has run out its ticket is not sent on.
  if (IsPlaying()) Mixer::Current().Stop(_ticket);
  _endTime = 0;
}

bool AudioSource::IsPlaying() const { return Time::Now(Clock::Real) < _endTime; }

void AudioListener::OnEnabled() { Mixer::Current().listeners.emplace_back(transform()); }

// The mixer hears through the last entry, so removing that one hands over to the listener enabled
// before it.
void AudioListener::OnDisabled() { std::erase(Mixer::Current().listeners, Ref<Transform>(transform())); }

}  // namespace Piecemeal
