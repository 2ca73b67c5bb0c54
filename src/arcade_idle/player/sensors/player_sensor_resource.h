#pragma once

#include <memory>
#include <vector>

#include "engine/physics/contact_listener.h"
#include "engine/scene/component.h"

namespace Piecemeal {
class SignalBus;
}

namespace Piecemeal::ArcadeIdle::Resource {
class ResourceGrowable;
}

namespace Piecemeal::ArcadeIdle::Player {

/// Lists the plants, tagged "Resource", that the player touches and that have something left to harvest.
class PlayerSensorResource : public Component, public ContactListener {
 public:
  static void Describe(Type<PlayerSensorResource>& type);

  const std::vector<Ref<Resource::ResourceGrowable>>& ResourcesNearby() const { return _resourcesNearby; }
  void RemoveResource(Ref<Resource::ResourceGrowable> resource);

 protected:
  /// The player has come to a plant with something left; it is listed from the next physics step on.
  virtual void ResourceDetected(Ref<Resource::ResourceGrowable> /*resourceGrowable*/) {}
  /// A plant was left or used up, and none is listed.
  virtual void ResourceLost() {}

  /// For what a kind of sensor might announce; the plain sensor announces nothing.
  std::shared_ptr<SignalBus> _signalBus;

 private:
  void OnTriggerEntered(Collider& other) override;
  void OnTriggerStayed(Collider& other) override;
  void OnTriggerExited(Collider& other) override;

  std::vector<Ref<Resource::ResourceGrowable>> _resourcesNearby;
};

}  // namespace Piecemeal::ArcadeIdle::Player
