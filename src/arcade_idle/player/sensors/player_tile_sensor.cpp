/*
 * Casts rays down at the tile layer for two purposes: a slanted one each frame tells whether there
 * is ground ahead, and a vertical one on a timer tracks the tile underfoot and notifies it of
 * changes.
 */
#include "arcade_idle/player/sensors/player_tile_sensor.h"

#include "arcade_idle/world/tiles/tile_base.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/scene/config.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/timers.h"

namespace Piecemeal::ArcadeIdle::Player {

void PlayerTileSensor::Describe(Type<PlayerTileSensor>& type) {
  type.Field("repeatRate", &PlayerTileSensor::repeatRate);
}

void PlayerTileSensor::Start() {
  // The first look comes at once instead of one interval later.
  LookBelow();
  Timers::Every(this, repeatRate, [this] { LookBelow(); });
}

// Starting 1 above an upright character, this slant meets its ground level 0.5 ahead.
void PlayerTileSensor::Update() { _incomingTile = FindTile(transform().Forward() / 2.f - transform().Up()); }

void PlayerTileSensor::LookBelow() {
  const Ref<Tile::TileBase> tile = FindTile(-transform().Up());
  if (tile == _activeTile) return;
  // The old tile hears of the exit before the new one hears of the entry; either may be null over
  // a gap.
  if (_activeTile) _activeTile->OnCharacterExit();
  if (tile) tile->OnCharacterEnter();
  _lastTile = std::exchange(_activeTile, tile);
}

Ref<Tile::TileBase> PlayerTileSensor::FindTile(const Vector3& direction) const {
  constexpr float kRayLength = 5;
  constexpr uint32_t kTileMask = Layers::Mask(9);
  // Starting 1 up, a straight look down reaches 4 below the position.
  const auto hit = Physics::CastRay(transform().Position() + kUp, direction, kRayLength, kTileMask);
  return hit ? hit->collider->object().GetComponentInChildren<Tile::TileBase>() : nullptr;
}

}  // namespace Piecemeal::ArcadeIdle::Player
