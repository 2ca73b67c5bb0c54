#include "shell/tutorial/tutorial_controller.h"

#include <algorithm>

#include "engine/core/errors.h"
#include "engine/core/fields/type.h"
#include "engine/ui/controls/typewriter.h"
#include "engine/ui/text.h"
#include "engine/ui/view.h"

namespace Piecemeal::Zuvel::Tutorial {

void TutorialStepBase::Describe(Type<TutorialStepBase>& type) {
  type.Field("onComplete", &TutorialStepBase::onComplete)
      .Field("onPreconditionsMet", &TutorialStepBase::onPreconditionsMet);
}

void TutorialController::Describe(Type<TutorialController>& type) {
  using Self = TutorialController;
  type.Required("tutorialView", &Self::tutorialView)
      .Required("typewriter", &Self::typewriter)
      .Field("skippableText", &Self::skippableText)
      .Field("tutorialSteps", &Self::tutorialSteps)
      .Field("onStepComplete", &Self::onStepComplete)
      .Operation("ShowNextStep", &Self::ShowNextStep)
      .Operation("StepComplete", &Self::StepComplete)
      .Operation("UpdateText", &Self::UpdateText)
      .Operation("RecordTap", &Self::RecordTap);
}

void TutorialController::ShowNextStep() {
  if (IsOver()) return tutorialView->Hide();
  TutorialStepBase& step = *tutorialSteps[_stepIndex];
  if (step.IsPreconditionsMet()) {
    step.onPreconditionsMet.Clear();
    step.Show();
    step.onComplete.Add(this, [this] { StepComplete(); });
  } else {
    step.onPreconditionsMet.Remove(this);
    step.onPreconditionsMet.Add(this, [this] { ShowNextStep(); });
  }
}

void TutorialController::StepComplete() {
  if (IsOver()) return;
  tutorialSteps[_stepIndex]->onComplete.Remove(this);
  onStepComplete.Fire(_stepIndex);
  ++_stepIndex;
  ShowNextStep();
}

void TutorialController::UpdateText(const std::string& comment) {
  _typing = true;
  tutorialView->HideInstantly();
  // The text knows how many characters its bytes make.
  typewriter->text->SetText(comment);
  typewriter->Write(comment, static_cast<float>(typewriter->text->CharacterCount()), this,
                    [this] { _typing = false; });
  tutorialView->Show();
}

bool TutorialController::RecordTap() {
  const bool wasTyping = _typing;
  if (_typing && skippableText) typewriter->Skip();
  return wasTyping;
}

void TutorialController::Validate() {
  if (std::ranges::count(tutorialSteps, Ref<TutorialStepBase>()) > 0) throw ContentError("a step is empty");
}

void TutorialController::OnWake() {
  for (const Ref<TutorialStepBase>& step : tutorialSteps) step->Init();
}

}  // namespace Piecemeal::Zuvel::Tutorial
