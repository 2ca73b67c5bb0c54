#pragma once

#include "engine/scene/component.h"

namespace Piecemeal {
class CanvasGroup;
class Image;
class Sprite;
}  // namespace Piecemeal

namespace Piecemeal::ArcadeIdle::Player {

/// Flashes a callout in, holds it and fades it out.
class CalloutUI : public Component {
 public:
  static void Describe(Type<CalloutUI>& type);

  Ref<CanvasGroup> calloutCanvasGroup;

  void DoCallout(float duration);
};

/// A timer with an icon, which fills and then hides.
class InteractionUI : public Component {
 public:
  static void Describe(Type<InteractionUI>& type);

  Ref<SceneObject> parent;  ///< What is shown and hidden.
  Ref<Sprite> defaultInteraction;
  Ref<Image> iconImg;
  Ref<Image> fillImg;

  /// A new call starts the fill again.
  void ShowInteraction(float duration, bool defaultSprite);
  void ShowInteraction(float duration, Ref<Sprite> interactionSprite);
  void HideInteraction();

 private:
  void Start() override { HideInteraction(); }
};

}  // namespace Piecemeal::ArcadeIdle::Player
