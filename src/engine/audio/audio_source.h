#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/audio/mixer.h"
#include "engine/scene/component.h"

namespace Piecemeal {

/// Plays a clip where its object stands. The fields are read when it starts; disabling it stops it.
class AudioSource : public Component {
 public:
  static void Describe(Type<AudioSource>& type);

  Ref<AudioClip> clip;
  float volume = 1;
  float pitch = 1;
  bool positional = true;

  /// Starts over. Without a clip, or while it is not running, it only stops.
  void Play();
  void Stop();
  /// Judged by the real-time clock and never by the sound device, so that runs repeat.
  bool IsPlaying() const;

 private:
  void OnDisabled() override { Stop(); }

  double _endTime = 0;
  Mixer::Ticket _ticket = 0;
};

/// The ears, usually on the camera. While none is enabled, every sound is heard evenly.
class AudioListener : public Component {
 private:
  void OnEnabled() override;
  void OnDisabled() override;
};

}  // namespace Piecemeal
