#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/object.h"

namespace Piecemeal {

/// A short sound: a WAV file under "sounds", held in memory as one channel.
class AudioClip : public Asset {
 public:
  static constexpr AssetFiles kFiles{"sounds", ".wav"};
  static constexpr int kSampleRate = 44100;

  /// Seconds at a pitch of 1.
  float Length() const { return static_cast<float>(_samples.size()) / kSampleRate; }
  std::span<const int16_t> Samples() const { return _samples; }

 private:
  void LoadFile(const std::filesystem::path& file) override;

  std::vector<int16_t> _samples;
};

}  // namespace Piecemeal
