/*
 * Works out a canvas's size and its matrix to clip space, and places the rectangles below it. The
 * layout goes from the root down, because each child is placed within the size that its parent has
 * just received. Enabling a canvas lists it as running and lays it out at once; disabling takes it
 * off the list.
 */
#include "engine/ui/canvas.h"

#include "engine/device/screen.h"
#include "engine/graphics/camera.h"
#include "engine/scene/running.h"
#include "engine/ui/layouts.h"
#include "engine/ui/system/projection.h"

namespace Piecemeal {
namespace {

const Vector2 kReferenceSize{540, 960};

void LayOutChildren(const SceneObject& parent, const Vector2& area) {
  const Ref<Layout> layout = parent.GetComponent<Layout>();
  const bool arranged = layout && layout->Enabled();
  // An enabled layout places the children itself, so the loop below must not place them again.
  if (arranged) layout->Arrange(area);
  for (int i = 0; i < parent.transform().ChildCount(); ++i) {
    const SceneObject& child = parent.transform().Child(i).object();
    // A nested canvas has a size of its own and is the root of its own layout.
    if (child.GetComponent<Canvas>()) continue;
    const Ref<Rect> rect = child.GetComponent<Rect>();
    if (rect && !arranged) rect->PlaceIn(Vector2(0), area);
    // A child without a rectangle hands its parent's area on. An inactive child may be placed, but
    // nothing below it is.
    if (child.IsActive()) LayOutChildren(child, rect ? rect->Size() : area);
  }
}

}  // namespace

void Canvas::Describe(Type<Canvas>& type) {
  type.Field("space", &Canvas::space)
      .Field("order", &Canvas::order)
      .Field("worldSize", &Canvas::worldSize)
      .Field("billboard", &Canvas::billboard)
      .Field("onTop", &Canvas::onTop);
}

Vector2 Canvas::Size() const {
  if (space == CanvasSpace::World) return worldSize;
  // At least one pixel each way, so that a window without area causes no division by zero.
  const Vector2 screen(glm::max(Screen::Current().size, 1));
  // The smaller ratio wins, so both sides reach the reference size: a 1920 by 1080 screen is
  // divided by 1.125 and becomes about 1707 by 960.
  return screen / std::min(screen.x / kReferenceSize.x, screen.y / kReferenceSize.y);
}

Vector2 Canvas::ScreenToLocalPoint(const Vector2& screenPoint) const {
  const std::optional<Matrix> toClip = ToClip();
  return toClip ? Unproject(*toClip, screenPoint).value_or(Vector2(0)) : Vector2(0);
}

std::optional<Matrix> Canvas::ToClip() const {
  // Half the size maps to 1, so a width of 540 spans -270 to 270. The zero flattens all depth.
  if (space == CanvasSpace::Screen) return glm::scale(Matrix(1), Vector3(2.f / Size(), 0));
  const Ref<Camera> camera = Camera::Main();
  if (!camera) return std::nullopt;
  if (!billboard) return camera->ViewProjection() * transform().WorldMatrix();
  // Keeps the object's scale and position but takes the camera's rotation in place of its own.
  Matrix pose = glm::scale(glm::mat4_cast(camera->transform().Rotation()), transform().WorldScale());
  pose[3] = Vector4(transform().Position(), 1);
  return camera->ViewProjection() * pose;
}

void Canvas::LayOut() { LayOutChildren(object(), Size()); }

void Canvas::OnEnabled() {
  Running<Canvas>::Add(*this);
  LayOut();
}

void Canvas::OnDisabled() { Running<Canvas>::Remove(*this); }

}  // namespace Piecemeal
