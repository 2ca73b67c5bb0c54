#pragma once

#include <vector>

#include "arcade_idle/exchange/saving/entity_saver.h"
#include "arcade_idle/world/tiles/tile_base.h"

namespace Piecemeal::ArcadeIdle::Resource {
class ResourceGrowable;
}

namespace Piecemeal::ArcadeIdle::Trigger {
class ResourceTriggerBase;
}

namespace Piecemeal::ArcadeIdle::Tile {

/// Marks the parent of a convertible tile's plants.
class ResourceCluster : public Component {};

enum class TileState { Unconverted, Pending, Converted };

/// One convertible tile as saved.
struct TileData {
  static void Describe(Type<TileData>& type);

  bool operator==(const TileData&) const = default;

  TileState tileState = TileState::Unconverted;
  int resetTimes = 0;
};

/// A field of plants that clears once all are harvested and shows a station; paying that converts it for
/// good.
///
/// The station's own record restores a conversion, and a `TileEntitySaver` beside the tile a clearing.
class TileConvertibleBase : public TileBase, public Generic::ISaveableEntity<TileData> {
 public:
  using TileState = Tile::TileState;
  using TileData = Tile::TileData;

  static void Describe(Type<TileConvertibleBase>& type);

  /// Both are by default the first of their kind under the tile's parent. The station starts inactive.
  Ref<Trigger::ResourceTriggerBase> resourceTrigger;
  Ref<ResourceCluster> resourcesCluster;
  Event<> onResourceComplete;  ///< The last plant of a round is used up.
  Event<Ref<TileConvertibleBase>> onConvert;
  TileState tileState = TileState::Unconverted;
  float respawnResourceAfter = 1;  ///< Seconds from the last harvest to the clearing.
  int respawnTimes = 2;            ///< Full harvests after which the state is `Pending`.

  TileState GetTileState() const { return tileState; }
  TileData GetTileData() const { return {tileState, _resetTimes}; }
  /// Takes the record and shows its state, without animation.
  void SetTileData(const TileData& data);

  /// Clears the tile or regrows its plants, as soon as the player is off it.
  void ResetTileResources();
  void ActivatePendingVisual();
  virtual void ActivateResourceVisual(bool withAnimation);
  virtual void ActivateGreen();
  /// Looks the station and the cluster up again, replacing those that it has.
  void ForceValidate();

  void OnCharacterExit() override;

  void SetEntity(const TileData& entity) override;
  TileData GetEntity() override;
  TileData GetEntityDefault() override { return GetEntity(); }

 protected:
  void Validate() override;
  void OnWake() override;
  void OnEnabled() override;

  /// A hook for the tile's unconverted look.
  virtual void SetupUnconvertedMaterial() {}
  /// While it is false a full harvest regrows the plants.
  virtual bool IsConversionConditionMet() const { return true; }

 private:
  void ResourceComplete();
  void TriggerSatisfied();

  std::vector<Ref<Resource::ResourceGrowable>> _resources;
  int _completedResource = 0;
  bool _tryResetAfterPlayerExit = false;
  int _resetTimes = 0;
};

class TileEntitySaver : public Generic::EntitySaver<TileData> {};

}  // namespace Piecemeal::ArcadeIdle::Tile
