/*
 * Remembers an item's parent and local pose on waking, so that it can be handed to another parent
 * and later returned.
 */
#include "arcade_idle/player/movement/item_holder_base.h"

#include "engine/scene/scene_object.h"

namespace Piecemeal::ArcadeIdle::Player {

void ItemHolderBase::Describe(Type<ItemHolderBase>& type) {
  type.Field("useResetTransform", &ItemHolderBase::useResetTransform)
      .Operation("SetParent", &ItemHolderBase::SetParent)
      .Operation("SetDefaultParent", &ItemHolderBase::SetDefaultParent);
}

void ItemHolderBase::OnWake() {
  _defaultParent = transform().Parent();
  _position = transform().LocalPosition();
  _rotation = transform().LocalRotation();
  _localScale = transform().LocalScale();
}

void ItemHolderBase::SetParent(Ref<Transform> parent) { transform().SetParent(parent); }

void ItemHolderBase::SetDefaultParent() {
  // The parent goes first, because the saved pose is local to it.
  SetParent(_defaultParent);
  AdjustTransformToDefault();
}

void ItemHolderBase::AdjustTransformToDefault() {
  if (useResetTransform) {
    // These are world values, whatever the parent, and the scale stays as it is; only the path
    // below restores it.
    transform().SetPosition(kZero);
    transform().SetRotation(kNoRotation);
    return;
  }
  transform().SetLocalPosition(_position);
  transform().SetLocalRotation(_rotation);
  transform().SetLocalScale(_localScale);
}

}  // namespace Piecemeal::ArcadeIdle::Player
