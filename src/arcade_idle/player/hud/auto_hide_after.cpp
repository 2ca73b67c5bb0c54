/*
 * Sets a single timer at the start, which hides the view when it runs out.
 */
#include "arcade_idle/player/hud/auto_hide_after.h"

#include "engine/scene/scene_object.h"
#include "engine/scene/timers.h"
#include "engine/ui/view.h"

namespace Piecemeal::ArcadeIdle::UI {

void AutoHideAfter::Describe(Type<AutoHideAfter>& type) {
  type.Required("view", &AutoHideAfter::view).Field("hideAfter", &AutoHideAfter::hideAfter);
}

void AutoHideAfter::Validate() {
  // Fills only an empty reference, so a view chosen by hand is kept.
  if (!view) view = object().GetComponent<View>();
}

void AutoHideAfter::Start() {
  Timers::After(
      this, hideAfter, [this] { hide(); }, Clock::Real);
}

void AutoHideAfter::hide() { view->Hide(); }

}  // namespace Piecemeal::ArcadeIdle::UI
