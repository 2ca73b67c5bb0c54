#pragma once

#include "engine/scene/component.h"

namespace Piecemeal::ArcadeIdle::Player {

/// A held item that can be handed to another parent and put back.
class ItemHolderBase : public Component {
 public:
  static void Describe(Type<ItemHolderBase>& type);

  bool useResetTransform = false;  ///< Puts it back at the world's origin, not in its first pose.

  void SetParent(Ref<Transform> parent);
  void SetDefaultParent();
  void AdjustTransformToDefault();

 private:
  void OnWake() override;

  Ref<Transform> _defaultParent;
  Vector3 _position = kZero;
  Quaternion _rotation = kNoRotation;
  Vector3 _localScale = kOne;
};

}  // namespace Piecemeal::ArcadeIdle::Player
