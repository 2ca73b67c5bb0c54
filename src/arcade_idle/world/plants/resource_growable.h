#pragma once

#include <memory>

#include "arcade_idle/world/plants/plant_resource_data.h"
#include "engine/scene/component.h"

namespace Piecemeal {
class SignalBus;
}

namespace Piecemeal::ArcadeIdle::Player {
class PlayerStorageDynamic;
}

namespace Piecemeal::UI::Floating {
class FloatingImageTextSpawner;
}

namespace Piecemeal::Zuvel::Sounds {
class SoundManager;
}

namespace Piecemeal::ArcadeIdle::Resource {

/// Something on the map that stands for a resource kind.
class ResourceBase : public Component {
 public:
  static void Describe(Type<ResourceBase>& type);

  Ref<ResourceData> resourceData;
  float meshHeight = 0;  ///< The room that it takes in a pile.

  Ref<ResourceData> GetResourceData() const { return resourceData; }
};

/// A plant, tree or rock that gives one unit for each hit until it is used up. It starts full.
///
/// Its only child is the stage that its growth shows, so its colliders belong on the object itself.
class ResourceGrowable : public ResourceBase {
 public:
  static void Describe(Type<ResourceGrowable>& type);

  int variation = 0;  ///< Which of the kind's stage sets it shows.
  Event<Ref<ResourceGrowable>> OnResourceComplete;

  Ref<PlantResourceData> GetPlantResourceData() const { return resourceData.As<PlantResourceData>(); }
  float CurrentGrowth() const { return _currentGrowth; }

  virtual void GrowBy(float factor) { SetGrowth(GetGrowth() + factor, false); }
  /// Completes the plant when next to nothing is left.
  virtual void ReduceBy(float factor);
  virtual void ResourceComplete() { OnResourceComplete.Fire(this); }
  /// Clamps to 0..1 and shows the stage, which may rise out of the ground.
  virtual void SetGrowth(float growth, bool withAnimation);
  /// One hit. It does nothing to a used-up plant, nor within half a second of the last.
  virtual void Interact(float force);
  virtual void InteractVisual(float unitsGained);
  virtual float GetGrowth() const { return _currentGrowth; }
  virtual bool HasRemaining() const { return GetGrowth() > 0; }

 protected:
  void Validate() override;
  void Start() override { SetGrowth(1, false); }

 private:
  void Shake();

  float _currentGrowth = 0;
  Ref<Player::PlayerStorageDynamic> _playerStorageDynamic;
  std::shared_ptr<SignalBus> _signalBus;
  Ref<Piecemeal::UI::Floating::FloatingImageTextSpawner> _floatingImageText;
  Ref<Zuvel::Sounds::SoundManager> _soundManager;
  bool _canHit = true;
};

/// A plant that grows back to full some time after it is used up.
class ResourceRevivable : public ResourceGrowable {
 public:
  static void Describe(Type<ResourceRevivable>& type);

  float reviveAfter = 2;  ///< Seconds of game time.

  void ResourceComplete() override;
  void SetFullGrowth() { SetGrowth(1, true); }
};

}  // namespace Piecemeal::ArcadeIdle::Resource
