/*
 * Decides which interface elements show, in what order, and which control a finger holds. `Survey`
 * sorts the canvases in view and walks their trees into one list from back to front; `HitTest`
 * reads it from the front, and `GripOn` looks a control up in it. A press makes a hold, which
 * `Follow` reports to the control until the finger lifts or the control is lost. `_inView` and
 * `_shown` are rebuilt by each survey, so a loop over them must not start another.
 */
#include "engine/ui/system/ui_system.h"

#include <algorithm>

#include "engine/core/cast.h"
#include "engine/core/log.h"
#include "engine/graphics/environment.h"
#include "engine/input/input_queue.h"
#include "engine/scene/running.h"
#include "engine/ui/drawing/ui_renderer.h"
#include "engine/ui/rect.h"
#include "engine/ui/system/projection.h"

namespace Piecemeal {
namespace {

constexpr float kFaintest = 1 / 255.f;
/// What is on a world canvas may stick out of it, up to this multiple of its size.
constexpr float kOverhang = 2;

template <class Visitor>
void ForEachElement(const SceneObject& object, Visitor visitor) {
  for (const auto& component : object.Components()) {
    auto* element = component->IsRunning() ? CastTo<UiElement>(component.get()) : nullptr;
    if (element) visitor(*element);
  }
}

void ApplyElements(const SceneObject& object, Appearance& appearance) {
  ForEachElement(object, [&](const UiElement& element) { element.Affect(appearance); });
}

// Scales first, then turns, then moves; the position goes into the last column.
Matrix LocalMatrix(const Transform& transform) {
  Matrix matrix = glm::scale(glm::mat4_cast(transform.LocalRotation()), transform.LocalScale());
  matrix[3] = Vector4(transform.LocalPosition(), 1);
  return matrix;
}

/// A canvas in the world fades away where the fog would hide it.
float ClarityAt(float distance) {
  const Ref<Environment> environment = Running<Environment>::Newest();
  // With fog from 50 to 150, a distance of 100 leaves half.
  return environment ? 1 - InverseLerp(environment->fog.x, environment->fog.y, distance) : 1;
}

bool Contains(const Vector2& size, const Vector2& point) {
  return std::abs(point.x) <= size.x / 2 && std::abs(point.y) <= size.y / 2;
}

}  // namespace

UiSystem::UiSystem() {
  InputQueue::Current().overUiTest = Ui::IsOver;
  PerRun<UiRenderer>();
}

void UiSystem::FindCanvasesInView() {
  _inView.clear();
  for (Canvas* canvas : Running<Canvas>::All()) {
    const std::optional<Matrix> toClip = canvas->ToClip();
    if (toClip && Project(*toClip, canvas->Size() * kOverhang))
      _inView.push_back({canvas, *toClip, _inView.size()});
  }
  // From back to front: canvases in the world, those on top, then those of the screen. The depth
  // is negated so that 9 comes before 4, and the index is needed because this sort is not stable.
  std::ranges::sort(_inView, {}, [](const CanvasInView& entry) {
    const Canvas& canvas = *entry.canvas;
    const int layer = canvas.space == CanvasSpace::Screen ? 2 : canvas.onTop ? 1 : 0;
    return std::tuple(layer, canvas.order, -entry.toClip[3].z, entry.index);
  });
}

void UiSystem::LayOut() {
  FindCanvasesInView();
  for (const CanvasInView& entry : _inView) entry.canvas->LayOut();
}

const std::vector<ShownElement>& UiSystem::Survey() {
  FindCanvasesInView();
  _shown.clear();
  for (const auto& [canvas, toClip, index] : _inView) {
    // Groups and views above a canvas fade it too, but do not move it.
    Appearance appearance;
    for (Ref<Transform> above = canvas->transform().Parent(); above; above = above->Parent()) {
      ApplyElements(above->object(), appearance);
    }
    // Set after the walk upwards, so that elements above leave no mark on the matrix and sizes.
    appearance.toClip = toClip;
    appearance.size = appearance.canvasSize = canvas->Size();
    const bool inWorld = canvas->space == CanvasSpace::World && !canvas->onTop;
    if (inWorld) appearance.tint.a *= ClarityAt(toClip[3].w);
    SurveyTree(canvas->object(), appearance, inWorld);
  }
  return _shown;
}

// Takes the appearance by value, so that one child's changes do not reach its siblings.
void UiSystem::SurveyTree(const SceneObject& object, Appearance appearance, bool depthTested) {
  ApplyElements(object, appearance);
  // Ends the whole branch: the children are not visited either.
  if (appearance.tint.a < kFaintest) return;
  // All elements of the object share the finished appearance, and they come before the children,
  // which show in front.
  ForEachElement(object, [&](UiElement& element) { _shown.push_back({element, appearance, depthTested}); });

  for (int i = 0; i < object.transform().ChildCount(); ++i) {
    const SceneObject& child = object.transform().Child(i).object();
    // A nested canvas has its own turn in `Survey`; walking into it here could list it twice.
    if (!child.IsActive() || child.GetComponent<Canvas>()) continue;
    Appearance below = appearance;
    below.toClip *= LocalMatrix(child.transform());
    if (const Ref<Rect> rect = child.GetComponent<Rect>()) below.size = rect->Size();
    SurveyTree(child, below, depthTested);
  }
}

Ref<UiElement> UiSystem::HitTest(const Vector2& screenPoint) {
  Ref<UiElement> control;
  const std::vector<ShownElement>& shown = Survey();
  for (size_t i = shown.size(); i-- > 0;) {
    const auto& [element, appearance, depthTested] = shown[i];
    if (!appearance.takesTouches || !(element->Blocks() || (!control && element.As<Control>()))) continue;
    const std::optional<Vector2> point = Unproject(appearance.toClip, screenPoint);
    if (!point || !Contains(appearance.size, *point)) continue;
    // A blocker wins even over a control already found in front of it; that control counts only if
    // nothing behind it blocks.
    if (element->Blocks()) return element;
    control = element;
  }
  return control;
}

void UiSystem::HandleTouches() {
  // Presses come first, so a finger that went down and is already up gets its press and release in
  // one call.
  for (const Finger& finger : Input::Fingers()) {
    if (finger.wentDown) Press(finger);
  }
  std::erase_if(_holds, [this](const Hold& hold) {
    bool held = false;
    if (hold.control) Guarded(hold.control, [&] { held = Follow(hold); });
    return !held;
  });
}

void UiSystem::Press(const Finger& finger) {
  const Ref<UiElement> hit = HitTest(finger.position);
  const Ref<Control> control = hit ? hit->object().GetComponentInParents<Control>() : nullptr;
  if (!control || !control->Interactable()) return;
  // A second finger on a held control is ignored.
  if (std::ranges::find(_holds, control, &Hold::control) != _holds.end()) return;
  const std::optional<Control::Grip> grip = GripOn(*control, finger.position);
  if (!grip) return;
  _holds.push_back({finger.id, control});
  Guarded(control, [&] { control->OnPressed(*grip); });
}

bool UiSystem::Follow(const Hold& hold) {
  Control& control = *hold.control;
  const std::span<const Finger> fingers = Input::Fingers();
  const auto finger = std::ranges::find(fingers, hold.finger, &Finger::id);
  const bool lost = finger == fingers.end() || finger->cancelled || !control.Interactable();
  const std::optional<Control::Grip> grip = lost ? std::nullopt : GripOn(control, finger->position);
  if (grip && finger->isDown) {
    control.OnHeld(*grip);
    return true;
  }
  // True only when the finger lifts within the leeway; a cancelled finger or a control that no
  // longer shows gives false.
  control.OnReleased(grip && grip->inside);
  return false;
}

std::optional<Control::Grip> UiSystem::GripOn(const Control& control, const Vector2& screenPoint) {
  // A pressed button shrinks and a thumb rolls, and neither should lose the click.
  constexpr float kLeeway = 1.2f;
  for (const auto& [element, appearance, depthTested] : Survey()) {
    if (element.Get() != &control || !appearance.takesTouches) continue;
    const std::optional<Vector2> point = Unproject(appearance.toClip, screenPoint);
    // For a width of 100 the limit is 60 from the middle, not 50. A point farther out still gives
    // a grip, so a drag goes on outside.
    if (point) return Control::Grip{*point, appearance.size, Contains(appearance.size * kLeeway, *point)};
  }
  return std::nullopt;
}

}  // namespace Piecemeal
