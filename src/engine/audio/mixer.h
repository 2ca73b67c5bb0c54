#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/core/per_run.h"

namespace Piecemeal {

class Transform;

/// Hands sounds to a fixed number of OpenAL voices; when all are busy the oldest gives way.
/// It is silent until the device is opened.
class Mixer {
 public:
  /// Names one playing of a sound.
  using Ticket = uint64_t;

  static Mixer& Current() { return PerRun<Mixer>(); }

  Mixer();
  ~Mixer();

  /// Warns once, and stays silent, when there is no sound device.
  void OpenDevice();

  Ticket Play(const Sound& sound);
  void Stop(Ticket ticket);

  std::vector<Ref<Transform>> listeners;  ///< The last one hears.
  Event<Sound> onPlayed;

 private:
  class Output;

  /// Copies of a clip that start together add up to a blast and take every voice, so only the first few
  /// sound.
  bool Admits(Ref<AudioClip> clip);
  /// Where the sound lies as seen from the listener.
  Vector3 HeardAt(const Sound& sound) const;

  std::unique_ptr<Output> _output;
  Ticket _lastTicket = 0;
  int64_t _frame = 0;
  std::vector<Ref<AudioClip>> _startedThisFrame;
};

}  // namespace Piecemeal
