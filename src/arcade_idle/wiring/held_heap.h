#pragma once

#include "engine/scene/component.h"

namespace Piecemeal::ArcadeIdle::Resource {
class ResourceData;
class ResourceStorageBase;
}  // namespace Piecemeal::ArcadeIdle::Resource

namespace Piecemeal::ArcadeIdle::Wiring {

/// Shows more of its children the more the player holds of a kind. The carried pile gives up its top unit
/// whatever is paid, so it looks right for one kind only; this shows a second.
class HeldHeap : public Component {
 public:
  static void Describe(Type<HeldHeap>& type);

  Ref<Resource::ResourceData> resource;
  float unitsEach = 1;  ///< What one child stands for.

 private:
  void OnEnabled() override;
  void Match() const;

  Ref<Resource::ResourceStorageBase> _wallet;
};

}  // namespace Piecemeal::ArcadeIdle::Wiring
