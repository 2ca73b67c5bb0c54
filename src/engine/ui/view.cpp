/*
 * Animates views in and out by counting down the share of the animation that is left. Show, hide
 * and the per-frame update all go through `SetState`, which alone changes the state and reports a
 * new visibility. `Affect` then turns that visibility into opacity, touch handling and motion, and
 * passes it on for any `ViewPart` below to move in step.
 */
#include "engine/ui/view.h"

#include "engine/audio/audio_clip.h"
#include "engine/core/time.h"
#include "engine/tween/ease.h"
#include "engine/ui/ui.h"

namespace Piecemeal {
namespace {

constexpr float kPopFromScale = 0.5f;
/// As a share of the canvas; the fade hides that it does not come all the way from outside.
constexpr float kSlideDistance = 0.25f;

void ApplyMotion(Entrance entrance, Appearance& appearance) {
  // At full visibility there is no motion. This is also the default, so a `ViewPart` with no view
  // above it stays put.
  if (appearance.viewVisibility >= 1) return;
  // `OutBack` overshoots 1 on its way, so `away` dips below 0 and the object goes slightly past
  // its resting place before it settles.
  const float away = 1 - Eased(Ease::OutBack, appearance.viewVisibility);
  const Vector2 slide = appearance.canvasSize * kSlideDistance * away;
  switch (entrance) {
    case Entrance::Fade: return;
    // Unclamped to keep the overshoot: `away` 1 gives scale 0.5, 0 gives 1, and -0.1 gives 1.05.
    case Entrance::Pop: return appearance.Scale(LerpUnclamped(1.f, kPopFromScale, away));
    case Entrance::FromTop: return appearance.Move({0, slide.y});
    case Entrance::FromBottom: return appearance.Move({0, -slide.y});
    case Entrance::FromLeft: return appearance.Move({-slide.x, 0});
    case Entrance::FromRight: return appearance.Move({slide.x, 0});
  }
}

}  // namespace

void View::Describe(Type<View>& type) {
  type.Field("shown", &View::_shown)
      .Field("entrance", &View::entrance)
      .Field("duration", &View::duration, 0, 60)
      .Field("showSound", &View::showSound)
      .Field("onVisibilityChanged", &View::onVisibilityChanged)
      .Operation("Show", &View::Show)
      .Operation("Hide", &View::Hide)
      .Operation("ShowInstantly", &View::ShowInstantly)
      .Operation("HideInstantly", &View::HideInstantly);
}

void View::Show() {
  if (_shown) return;
  UiSounds::Play(showSound);
  // Flipping the remaining share keeps the visibility continuous. Interrupting a hide with 0.3
  // left, at visibility 0.3, leaves 0.7 to play, which is again visibility 0.3.
  SetState(true, 1 - _remaining);
}

void View::Hide() {
  if (_shown) SetState(false, 1 - _remaining);
}

void View::ShowInstantly() { SetState(true, 0); }

void View::HideInstantly() { SetState(false, 0); }

void View::Update() {
  if (_remaining <= 0) return;
  // Clamped so that a long frame ends exactly at 0. A zero duration skips the division and
  // finishes on this update.
  SetState(_shown, duration > 0 ? std::max(_remaining - Time::Delta(Clock::Real) / duration, 0.f) : 0);
}

void View::SetState(bool shown, float remaining) {
  const float before = Visibility();
  _shown = shown;
  _remaining = remaining;
  // Starting or reversing an animation leaves the visibility as it was, so the first event comes
  // with the first update that moves it.
  if (Visibility() != before) onVisibilityChanged.Fire(Visibility());
}

void View::Affect(Appearance& appearance) const {
  // Must be set before `ApplyMotion`, which reads it.
  appearance.viewVisibility = Visibility();
  appearance.tint.a *= Eased(Ease::OutQuad, Visibility());
  appearance.takesTouches &= _shown;
  ApplyMotion(entrance, appearance);
}

void ViewPart::Describe(Type<ViewPart>& type) { type.Field("entrance", &ViewPart::entrance); }

void ViewPart::Affect(Appearance& appearance) const { ApplyMotion(entrance, appearance); }

}  // namespace Piecemeal
