#pragma once

#include <functional>

#include "engine/audio/audio_source.h"
#include "engine/inject/pool.h"

namespace Piecemeal::Zuvel::Sounds {

/// One pooled voice of the `SoundManager`.
class SoundPlayer : public Component {
 public:
  using Pool = ObjectPool<SoundPlayer>;

  static void Describe(Type<SoundPlayer>& type);

  Ref<AudioSource> source;

  /// Plays `clip` at `startPos` and calls `onComplete` when it has ended: at once if there is no clip.
  virtual void Initialization(Ref<AudioClip> clip, const Vector3& startPos, float volume, float pitch,
                              std::function<void()> onComplete);

 private:
  Routine AwaitEnd(std::function<void()> onComplete);
};

}  // namespace Piecemeal::Zuvel::Sounds
