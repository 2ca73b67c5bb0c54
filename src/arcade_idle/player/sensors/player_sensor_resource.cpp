/*
 * Keeps the list of harvestable plants in reach from trigger contacts. Entering only announces a
 * plant; staying lists it and subscribes to its completion; leaving or completion takes it off
 * again through one shared removal. Subclasses react through the two hooks.
 */
#include "arcade_idle/player/sensors/player_sensor_resource.h"

#include <algorithm>

#include "arcade_idle/world/plants/resource_growable.h"
#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"

namespace Piecemeal::ArcadeIdle::Player {
namespace {

using Resource::ResourceGrowable;

bool IsResource(const Collider& collider) { return collider.object().HasTag("Resource"); }

// The tag is read from the collider's own object, but the plant may sit on a parent.
Ref<ResourceGrowable> PlantOf(const Collider& collider) {
  return IsResource(collider) ? collider.object().GetComponentInParents<ResourceGrowable>() : nullptr;
}

}  // namespace

void PlayerSensorResource::Describe(Type<PlayerSensorResource>& type) {
  type.Inject(&PlayerSensorResource::_signalBus);
}

void PlayerSensorResource::OnTriggerEntered(Collider& other) {
  Log::Info("{}", other.Name());
  if (IsResource(other)) Log::Info("Resource tag found");
  const Ref<ResourceGrowable> plant = PlantOf(other);
  if (!plant) return;
  Log::Info("ResourceBase Found");
  if (plant->HasRemaining()) ResourceDetected(plant);
}

void PlayerSensorResource::OnTriggerStayed(Collider& other) {
  const Ref<ResourceGrowable> plant = PlantOf(other);
  // Checked at every contact, so a plant that regains units while touched is listed then, and one
  // with several colliders is still listed once.
  if (!plant || !plant->HasRemaining() || std::ranges::count(_resourcesNearby, plant) > 0) return;
  _resourcesNearby.push_back(plant);
  plant->OnResourceComplete.Add(this, [this, plant] { RemoveResource(plant); });
}

void PlayerSensorResource::OnTriggerExited(Collider& other) {
  if (const Ref<ResourceGrowable> plant = PlantOf(other)) RemoveResource(plant);
}

void PlayerSensorResource::RemoveResource(Ref<ResourceGrowable> resource) {
  // Unsubscribes only if the plant was listed, so each subscription is matched by one removal.
  if (std::erase(_resourcesNearby, resource) > 0 && resource) resource->OnResourceComplete.Remove(this);
  // A plant that is destroyed reports no exit.
  std::erase(_resourcesNearby, nullptr);
  // Runs even if nothing was erased, so one plant can report the loss twice: on completion and
  // again on exit.
  if (_resourcesNearby.empty()) ResourceLost();
}

}  // namespace Piecemeal::ArcadeIdle::Player
