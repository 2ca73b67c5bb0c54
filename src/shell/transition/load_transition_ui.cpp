#include "shell/transition/load_transition_ui.h"

#include "engine/core/fields/type.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/view.h"

namespace Piecemeal::Zuvel::LoadingTransition {
namespace {

constexpr float kSharePerDot = 0.33f;
constexpr float kShortestComment = 0.01f;
constexpr float kLongestComment = 3600;

}  // namespace

void LoadTransitionUIBase::Describe(Type<LoadTransitionUIBase>& type) {
  using Self = LoadTransitionUIBase;
  type.Required("view", &Self::view)
      .Required("progressSlider", &Self::progressSlider)
      .Operation("Show", &Self::Show)
      .Operation("Hide", &Self::Hide)
      .Operation("UpdateLoadProgress", &Self::UpdateLoadProgress);
}

void LoadTransitionUIBase::Show() {
  view->HideInstantly();
  view->Show();
}

void LoadTransitionUIBase::Hide() {
  view->ShowInstantly();
  view->Hide();
}

void LoadTransitionUIBase::UpdateLoadProgress(float progress) { progressSlider->SetFillAmount(progress); }

void LoadWithComments::Describe(Type<LoadWithComments>& type) {
  using Self = LoadWithComments;
  type.Base<LoadTransitionUIBase>()
      .Required("commentsText", &Self::commentsText)
      .Field("comments", &Self::comments)
      .Field("changeAfter", &Self::changeAfter, kShortestComment, kLongestComment)
      .Field("changeDelay", &Self::changeDelay);
}

void LoadWithComments::Show() {
  LoadTransitionUIBase::Show();
  _show = true;
  commentsText->SetText("");
  // The last showing's comment may still be running, and two would fight over the line.
  _cycle.Dispose();
  _cycle = StartRoutine(CycleComments());
}

void LoadWithComments::Hide() {
  LoadTransitionUIBase::Hide();
  _show = false;
}

Routine LoadWithComments::CycleComments() {
  while (_show && !comments.empty()) {
    const std::string comment = comments[Random::Index(comments.size())];
    for (float elapsed = 0; elapsed < changeAfter;) {
      elapsed += Time::Delta();
      commentsText->SetText(comment + std::string(CeilToInt(elapsed / changeAfter / kSharePerDot), '.'));
      co_await NextFrame();
    }
    commentsText->SetText("");
    co_await Seconds(changeDelay);
  }
}

}  // namespace Piecemeal::Zuvel::LoadingTransition
