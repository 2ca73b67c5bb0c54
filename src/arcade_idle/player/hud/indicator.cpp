/*
 * Projects a world target onto the screen late in each frame and moves a pointer image to it,
 * upright when the target is visible, otherwise held at the border and turned towards it. The
 * image's enabled state is the only switch: showing and hiding flip it, and the frame's work is
 * skipped while it is off.
 */
#include "arcade_idle/player/hud/indicator.h"

#include <algorithm>
#include <cmath>

#include "engine/device/screen.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/sprite.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"

namespace Piecemeal::ArcadeIdle::HUD {
namespace {

/// A point behind the camera would project mirrored, so it is first brought to just in front of it.
Vector3 ScreenPointTowards(const Camera& camera, const Vector3& point) {
  const Transform& eye = camera.transform();
  // Depth is measured along the view direction and is negative behind the camera. With a near
  // plane of 0.3 and a depth of -5, the point moves 5.3 forward; its sideways offset stays, so it
  // still projects to the correct side.
  const float depth = glm::dot(point - eye.Position(), eye.Forward());
  return camera.WorldToScreen(point + eye.Forward() * std::max(camera.nearPlane - depth, 0.f));
}

}  // namespace

void Indicator::Describe(Type<Indicator>& type) {
  type.Required("player", &Indicator::player)
      .Field("hideOnStart", &Indicator::hideOnStart)
      .Required("pointerImg", &Indicator::pointerImg)
      .Field("offScreenSprite", &Indicator::offScreenSprite)
      .Field("onScreenSprite", &Indicator::onScreenSprite)
      .Field("borderSize", &Indicator::borderSize)
      .Operation("Show", &Indicator::Show)
      .Operation("Hide", &Indicator::Hide);
}

void Indicator::Validate() {
  if (!player) player = object().GetScene().Find<PlayerHud>(Inactive::Include);
}

void Indicator::OnWake() {
  _camera = Camera::Main();
  _canvas = object().GetComponentInParents<Canvas>();
  pointerRectTransform = transform();
  if (hideOnStart) Hide();
}

void Indicator::Show() { pointerImg->SetEnabled(true); }
void Indicator::Hide() { pointerImg->SetEnabled(false); }

void Indicator::LateUpdate() {
  if (!pointerImg->Enabled()) return;
  const Vector2 screen = Screen::Current().size;
  const Vector3 goal = ScreenPointTowards(*_camera, _targetPosition);
  // The comparisons are strict, so a goal exactly on an edge counts as off screen.
  if (goal.x > 0 && goal.y > 0 && goal.x < screen.x && goal.y < screen.y) {
    pointerRectTransform->SetRotation(kNoRotation);
    pointerImg->sprite = onScreenSprite;
    PlaceAt(goal);
    return;
  }
  // The angle runs from the player's screen point, not the screen's centre. A goal straight above
  // the player gives 90 degrees, which turns the right-pointing sprite up.
  const Vector3 direction = Normalized(goal - _camera->WorldToScreen(FromTransform()->Position()));
  pointerRectTransform->SetLocalRotation(
      AngleAxis(std::atan2(direction.y, direction.x) * kRadiansToDegrees, kForward));
  pointerImg->sprite = offScreenSprite;
  // On a 1920 by 1080 screen with a border of 50, a goal at (2500, 300) is placed at (1870, 300).
  PlaceAt(glm::clamp(Vector2(goal), Vector2(borderSize), screen - borderSize));
}

void Indicator::PlaceAt(const Vector2& screenPoint) {
  const Vector3 point = _canvas->transform().ToWorldPoint({_canvas->ScreenToLocalPoint(screenPoint), 0});
  pointerRectTransform->SetPosition({point.x, point.y, 0});
}

}  // namespace Piecemeal::ArcadeIdle::HUD
