#include "samples/wiring/prompt_step.h"

#include "engine/core/fields/type.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/timers.h"

namespace Piecemeal {

void PromptStep::Describe(Type<PromptStep>& type) {
  type.Base<TutorialStepBase>()
      .Required("controller", &PromptStep::controller)
      .Field("text", &PromptStep::text)
      .Required("pointer", &PromptStep::pointer)
      .Field("locked", &PromptStep::locked)
      .Operation("UnlockAfter", &PromptStep::UnlockAfter)
      .Operation("Press", &PromptStep::Press);
}

void PromptStep::Show() {
  pointer->SetActive(true);
  controller->UpdateText(text);
}

void PromptStep::Hide() { pointer->SetActive(false); }

void PromptStep::UnlockAfter(float seconds) {
  Timers::After(this, seconds, [this] {
    locked = false;
    onPreconditionsMet.Fire();
  });
}

void PromptStep::Press() {
  if (!pointer->IsActive() || controller->RecordTap()) return;
  Hide();
  onComplete.Fire();
}

}  // namespace Piecemeal
