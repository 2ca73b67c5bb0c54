#pragma once

#include "engine/scene/component.h"

namespace Piecemeal {
class Camera;
class Canvas;
class Image;
class Sprite;
}  // namespace Piecemeal

namespace Piecemeal::ArcadeIdle::HUD {

/// Marks the player, whom the indicator measures from.
class PlayerHud : public Component {};

/// Points at the present goal: from above it while it is on screen, else from the nearest screen edge.
class Indicator : public Component {
 public:
  static void Describe(Type<Indicator>& type);

  Ref<PlayerHud> player;  ///< By default the scene's.
  bool hideOnStart = true;
  Ref<Transform> pointerRectTransform;  ///< Its own, once it has woken.
  Ref<Image> pointerImg;
  Ref<Sprite> offScreenSprite;  ///< Drawn pointing right.
  Ref<Sprite> onScreenSprite;
  float borderSize = 50;  ///< Pixels between the edge pointer and the screen's edges.

  Ref<Transform> FromTransform() const { return player->transform(); }
  void SetTarget(const Vector3& targetPosition) { _targetPosition = targetPosition; }
  void Show();
  void Hide();

 private:
  void Validate() override;
  void OnWake() override;
  /// Late, because a presenter shows it from a delayed call, which comes after `Update`.
  void LateUpdate() override;
  void PlaceAt(const Vector2& screenPoint);

  Ref<Camera> _camera;
  Ref<Canvas> _canvas;
  Vector3 _targetPosition = kZero;
};

}  // namespace Piecemeal::ArcadeIdle::HUD
