#pragma once

#include "engine/scene/component.h"

namespace Piecemeal::ArcadeIdle::Tile {
class TileBase;
}

namespace Piecemeal::ArcadeIdle::Player {

/// Looks for tiles on layer 9: the one ahead every frame, which allows walking, and now and then the one
/// below, which is told that the player came or left.
class PlayerTileSensor : public Component {
 public:
  static void Describe(Type<PlayerTileSensor>& type);

  float repeatRate = 0.3f;  ///< Seconds between looks below.

  bool HasIncomingTile() const { return static_cast<bool>(_incomingTile); }
  bool IsOnTile() const { return static_cast<bool>(_activeTile); }

 private:
  void Start() override;
  void Update() override;
  void LookBelow();
  Ref<Tile::TileBase> FindTile(const Vector3& direction) const;

  Ref<Tile::TileBase> _activeTile;
  Ref<Tile::TileBase> _incomingTile;
  Ref<Tile::TileBase> _lastTile;
};

}  // namespace Piecemeal::ArcadeIdle::Player
