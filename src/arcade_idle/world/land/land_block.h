#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace Piecemeal::ArcadeIdle::Trigger {
class ResourceTriggerSink;
}

namespace Piecemeal::ArcadeIdle::Land {

class LandBlock;

/// One land block as saved.
struct LandEntity {
  static void Describe(Type<LandEntity>& type);

  bool operator==(const LandEntity&) const = default;

  bool isLocked = true;
};

/// Something on a land block that needs to know whether the block has been bought.
class LandItem : public Component {
 public:
  static void Describe(Type<LandItem>& type);

  Ref<LandBlock> landParent;  ///< Always the nearest block above it.

  Ref<LandBlock> LandParent() const { return landParent; }
  /// False for an item that stands on no block.
  bool IsLocked() const;

 protected:
  void Validate() override;
};

/// A piece of the map with all that stands on it, hidden until it is bought at a sink outside it.
/// The sink stays paid, so its saved record brings the block back after a restart.
class LandBlock : public Component {
 public:
  static void Describe(Type<LandBlock>& type);

  std::string landBlockName;             ///< By default its object's name.
  std::vector<Ref<LandItem>> landItems;  ///< By default those below it.
  Ref<Trigger::ResourceTriggerSink> trigger;
  /// A block that hid itself hears its sink twice, and raises this twice.
  Event<Ref<LandBlock>> onLandBlockUnlocked;

  const std::string& GetLandBlockName() const { return landBlockName; }
  const std::vector<Ref<LandItem>>& LandItems() const { return landItems; }
  bool Locked() const { return _locked; }

  /// Shows the block and hides its sink. Only a first unlock raises the event, rises and calls back.
  virtual void Unlock(bool firstUnlock, std::function<void()> onComplete);
  void UnlockLand() { Unlock(true, {}); }

  /// A locked record changes nothing.
  void SetEntity(const LandEntity& entity);
  LandEntity GetEntity() const { return {_locked}; }

 protected:
  void Validate() override;
  void OnWake() override;
  void OnEnabled() override { ListenToSink(); }
  void OnDisabled() override { ListenToSink(); }
  void Start() override;

 private:
  void ListenToSink();

  bool _locked = true;
  float _localY = 0;
};

}  // namespace Piecemeal::ArcadeIdle::Land
