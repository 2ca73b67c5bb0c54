#pragma once

#include "arcade_idle/exchange/wallet/resource_storage_base.h"

namespace Piecemeal {
class AudioClip;
}

namespace Piecemeal::Zuvel::Sounds {
class SoundManager;
}

namespace Piecemeal::ArcadeIdle::Player {

/// The player's wallet: it answers gains with a sound. The keys G and H give 5 and 50 of every kind.
class PlayerStorage : public Resource::ResourceStorageBase {
 public:
  static void Describe(Type<PlayerStorage>& type);

  Ref<AudioClip> resourceReceiveClip;
  Event<Ref<Resource::ResourceData>, float> OnGainUnit;  ///< One unit arrived: its kind and the new amount.

  void GainResource(Ref<Resource::ResourceData> kind, float value) override;
  /// Leaves 0 at the least; raises `KeyNotFoundError` for a kind that was never held.
  void ReduceResourceBy(Ref<Resource::ResourceData> kind, float reduceBy);

  void Debug_AddResources(int amount);
  void GetDebugResources();

 protected:
  Ref<Zuvel::Sounds::SoundManager> _soundManager;

 private:
  void Update() override;
};

}  // namespace Piecemeal::ArcadeIdle::Player
