#pragma once

#include <vector>

#include "arcade_idle/exchange/wallet/player_storage_dynamic.h"

namespace Piecemeal::ArcadeIdle::Player {

class IStackModule;

/// A carried storage that shows its goods as a pile: arriving units aim at its top, leaving ones start there.
/// The pile is the first stack module on or below the storage's parent.
class PlayerStorageDynamicStack : public PlayerStorageDynamic {
 public:
  static void Describe(Type<PlayerStorageDynamicStack>& type);

  /// Units beyond this are held but not piled, so that no amount can exhaust the device.
  static constexpr int kMostPiled = 1000;

  std::vector<Ref<Resource::ResourceData>> resourceDatas;  ///< One entry for each piled unit, shown or not.
  std::vector<Ref<Resource::ResourceData>> stackables;     ///< The kinds that are piled.

  Ref<IStackModule> StackModule() const { return _stackModule; }
  void Push(Ref<Resource::ResourceData> kind, int units);
  /// Takes the top object off for a unit of that kind, and says where it lay.
  Vector3 Pop(Ref<Resource::ResourceData> kind);

  void SetEntity(const std::vector<Resource::ResourceEntity>& entity) override;
  void GainResource(Ref<Resource::ResourceData> kind, float value) override;
  /// Also clears the whole pile when a piled kind is down to less than one unit.
  void ResourceUpdateEvent() override;
  Vector3 GetSourcePosition(Ref<Resource::ResourceData> kind) override;
  Vector3 GetReceiveOffset() const override;

 private:
  void OnWake() override;
  bool IsStackable(Ref<Resource::ResourceData> kind) const;

  Ref<IStackModule> _stackModule;
};

}  // namespace Piecemeal::ArcadeIdle::Player
