#pragma once

#include <memory>

#include "engine/audio/audio_clip.h"
#include "engine/inject/signal_bus.h"
#include "engine/scene/scene_object.h"

namespace Piecemeal::Zuvel {

/// Rings when one of the final score's coins reaches the counter.
class CoinChime : public Component {
 public:
  static void Describe(Type<CoinChime>& type);

  Ref<AudioClip> sound;
  float shortestGap = 0.06f;  ///< Seconds; coins that arrive closer together ring once.

 private:
  void OnEnabled() override;
  void Ring();

  std::shared_ptr<SignalBus> _signalBus;
  double _quietUntil = 0;
};

}  // namespace Piecemeal::Zuvel
