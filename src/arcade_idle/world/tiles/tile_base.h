#pragma once

#include "engine/scene/component.h"

namespace Piecemeal::ArcadeIdle::Tile {

/// A piece of ground that the player may walk on. Its collider lies on the layer "Tiles".
class TileBase : public Component {
 public:
  void OnCharacterEnter() { _playerOnTile = true; }
  virtual void OnCharacterExit() { _playerOnTile = false; }

 protected:
  bool _playerOnTile = false;
};

}  // namespace Piecemeal::ArcadeIdle::Tile
