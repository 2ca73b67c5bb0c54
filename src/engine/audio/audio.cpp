/*
 * Limits the pitch of sounds, works out how long they last, and passes one-shots to the current
 * run's mixer.
 */
#include "engine/audio/audio.h"

#include "engine/audio/mixer.h"

namespace Piecemeal {
namespace {

constexpr float kLowestPitch = 0.1f;
constexpr float kHighestPitch = 3;

}  // namespace

// Uses the limited pitch: 6 seconds at a pitch of 5 last 2.
float Sound::Duration() const { return clip->Length() / PlayedPitch(); }
float Sound::PlayedPitch() const { return Clamp(pitch, kLowestPitch, kHighestPitch); }

void Audio::PlayOneShot(Ref<AudioClip> clip, float volume) {
  if (clip) Mixer::Current().Play({.clip = clip, .volume = volume});
}

Event<Sound>& Audio::OnPlayed() { return Mixer::Current().onPlayed; }

}  // namespace Piecemeal
