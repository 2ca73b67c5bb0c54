/*
 * Sets the contract for usable assets: subclasses supply the start and the stop, and listeners
 * follow progress through the events.
 */
#pragma once

#include "engine/core/fields/type.h"
#include "engine/scene/component.h"

namespace Piecemeal::ArcadeIdle::Player {

/// Something that a character can use.
class AbilityBase : public Asset {
 public:
  static void Describe(Type<AbilityBase>& type) { type.Field("isRewarded", &AbilityBase::isRewarded); }

  bool isRewarded = false;
  Event<> OnReadyToUse;
  Event<> OnUseComplete;
  Event<> OnUnusable;

  // The caller comes with each use; this base keeps no reference to it.
  virtual void Use(Ref<SceneObject> caller) = 0;
  virtual void Stop() = 0;
};

}  // namespace Piecemeal::ArcadeIdle::Player
