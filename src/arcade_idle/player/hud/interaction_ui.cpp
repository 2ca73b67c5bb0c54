/*
 * Drives a flashing callout and a fill timer with tweens whose completions start the next step:
 * the callout's fade-in starts its fade-out, and a full timer hides itself.
 */
#include "arcade_idle/player/hud/interaction_ui.h"

#include "engine/graphics/sprite.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_tweens.h"

namespace Piecemeal::ArcadeIdle::Player {

void CalloutUI::Describe(Type<CalloutUI>& type) {
  type.Required("calloutCanvasGroup", &CalloutUI::calloutCanvasGroup)
      .Operation("DoCallout", &CalloutUI::DoCallout);
}

void CalloutUI::DoCallout(float duration) {
  constexpr float kFadeInSeconds = 0.05f;
  constexpr float kFadeOutSeconds = 0.5f;
  calloutCanvasGroup->alpha = 0;
  // The second fade is created only once the first is done, so `duration` counts from full
  // opacity: with 2 seconds, the callout is gone after 0.05 + 2 + 0.5 = 2.55.
  Tweens::Fade(calloutCanvasGroup, 1, kFadeInSeconds).OnComplete(this, [this, duration] {
    Tweens::Fade(calloutCanvasGroup, 0, kFadeOutSeconds).SetDelay(duration);
  });
}

void InteractionUI::Describe(Type<InteractionUI>& type) {
  type.Required("parent", &InteractionUI::parent)
      .Field("defaultInteraction", &InteractionUI::defaultInteraction)
      .Required("iconImg", &InteractionUI::iconImg)
      .Required("fillImg", &InteractionUI::fillImg)
      .Operation(
          "ShowInteraction",
          +[](InteractionUI& self, float duration) { self.ShowInteraction(duration, true); })
      .Operation("HideInteraction", &InteractionUI::HideInteraction);
}

void InteractionUI::ShowInteraction(float duration, bool defaultSprite) {
  // False leaves the icon as it is, which lets the other overload set its own sprite first.
  if (defaultSprite) iconImg->sprite = defaultInteraction;
  parent->SetActive(true);
  fillImg->SetFillAmount(0);
  // An earlier fill left running would hide the new one when it ended: a 3-second timer restarted
  // after 2 would vanish 1 second later.
  Tweens::Kill(fillImg);
  Tweens::FillTo(fillImg, 1, duration).OnComplete(this, [this] { HideInteraction(); });
}

void InteractionUI::ShowInteraction(float duration, Ref<Sprite> interactionSprite) {
  iconImg->sprite = interactionSprite;
  ShowInteraction(duration, false);
}

void InteractionUI::HideInteraction() { parent->SetActive(false); }

}  // namespace Piecemeal::ArcadeIdle::Player
