/*
 * Runs an element's short life with two tweens, one lifting it and one fading it, while each
 * update turns it towards the camera's view. Starting it again resets what the last run changed.
 */
#include "arcade_idle/player/floating/floating_item.h"

#include "engine/graphics/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/transform_tweens.h"
#include "engine/ui/ui_element.h"
#include "engine/ui/ui_tweens.h"

namespace Piecemeal::UI::Floating {

void FloatingItem::Describe(Type<FloatingItem>& type) {
  type.Required("targetCanvas", &FloatingItem::targetCanvas)
      .Required("movingPart", &FloatingItem::movingPart)
      .Required("billboard", &FloatingItem::billboard);
}

void FloatingItem::InitFloating(const Vector3& startPos, float time, std::function<void()> onComplete) {
  constexpr float kRise = 2;
  object().SetActive(true);
  _targetCamera = Camera::Main();
  transform().SetPosition(startPos);
  // An earlier run ended at 0, so a reused item would otherwise stay invisible.
  targetCanvas->alpha = 1;
  // With a time of 1, it stays opaque for 0.5 seconds and is gone at 1.
  Tweens::Fade(targetCanvas, 0, time / 2).SetDelay(time / 2);
  // The hiding is registered before `onComplete`, which may hand the item on for reuse; hiding it
  // later could hide its next showing.
  Tweens::LocalMove(transform(), Axis::Y, transform().LocalPosition().y + kRise, time)
      .OnComplete(this, [this] { EndFloating(); })
      .OnComplete(this, std::move(onComplete));
}

void FloatingItem::EndFloating() { object().SetActive(false); }

void FloatingItem::Update() {
  if (!_targetCamera) _targetCamera = Camera::Main();
  HandleAlignment();
  if (_targetCamera) HandleBillboard();
}

void FloatingItem::HandleAlignment() { movingPart->SetRotation(FromToRotation(kUp, transform().Up())); }

void FloatingItem::HandleBillboard() {
  _targetCameraRotation = _targetCamera->transform().Rotation();
  // Aims along the camera's forward direction, not at the camera, so elements across the screen
  // stay parallel.
  billboard->LookAt(movingPart->Position() + _targetCameraRotation * kForward,
                    _targetCameraRotation * movingPart->Up());
}

}  // namespace Piecemeal::UI::Floating
