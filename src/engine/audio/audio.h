#pragma once

#include <optional>

#include "engine/audio/audio_clip.h"
#include "engine/core/event.h"
#include "engine/core/maths.h"

namespace Piecemeal {

/// One playing of a clip.
struct Sound {
  /// Real seconds from start to end.
  float Duration() const;
  /// The pitch within what can be played.
  float PlayedPitch() const;

  Ref<AudioClip> clip;
  float volume = 1;
  float pitch = 1;
  /// Where in the world it is made; a sound without a place is heard evenly.
  std::optional<Vector3> position = {};
};

/// Sound output. The game runs the same with a sound device and without one.
namespace Audio {

/// Plays to the end, as for a button; does nothing without a clip.
void PlayOneShot(Ref<AudioClip> clip, float volume = 1);
/// Fired for every sound that starts, heard or not.
Event<Sound>& OnPlayed();

}  // namespace Audio
}  // namespace Piecemeal
