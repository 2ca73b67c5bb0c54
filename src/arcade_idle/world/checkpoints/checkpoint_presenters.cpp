/*
 * Ties what the player sees to a checkpoint's two events: `OnPresent` starts a delayed call to
 * `Present`, and `OnComplete` calls `StopPresenting`. The base does the subscribing and the
 * waiting, and the derived classes supply only the showing and hiding. They differ in what they
 * drive: the indicator, a panel's alpha or the log.
 */
#include "arcade_idle/world/checkpoints/checkpoint_presenters.h"

#include "arcade_idle/player/hud/indicator.h"
#include "engine/core/log.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/ui_element.h"
#include "engine/ui/ui_tweens.h"

namespace Piecemeal::ArcadeIdle::Checkpoint {

void CheckpointPresenterBase::Describe(Type<CheckpointPresenterBase>& type) {
  // The named operation wraps the virtual `Present` in a test made when the delay has run out, so
  // a checkpoint completed during the wait is not shown. Calling `Present` directly skips that
  // test.
  const auto presentIfOpen = +[](CheckpointPresenterBase& self) {
    if (!self.checkpoint->completed) self.Present();
  };
  type.Required("checkpoint", &CheckpointPresenterBase::checkpoint)
      .Field("presentDelay", &CheckpointPresenterBase::presentDelay)
      .Operation("Present", presentIfOpen);
}

void CheckpointPresenterBase::OnEnabled() {
  // Events raised while this component is disabled are missed, and nothing here catches up on
  // them.
  checkpoint->OnPresent.Add(WhileEnabled(), [this] { PresentWithDelay(checkpoint); });
  checkpoint->OnComplete.Add(WhileEnabled(), [this] { StopPresenting(checkpoint); });
}

void CheckpointPresenterBase::PresentWithDelay(Ref<Checkpoint>) { CallLater("Present", presentDelay); }

void CheckpointPresenterIndicator::Describe(Type<CheckpointPresenterIndicator>& type) {
  type.Base<CheckpointPresenterBase>()
      .Required("target", &CheckpointPresenterIndicator::target)
      .Field("indicatorOffset", &CheckpointPresenterIndicator::indicatorOffset)
      .Inject(&CheckpointPresenterIndicator::indicator);
}

void CheckpointPresenterIndicator::Present() {
  // The position is read once, so the indicator is not re-aimed if the target moves later.
  SetTarget(target->Position());
  indicator->Show();
}

void CheckpointPresenterIndicator::StopPresenting(Ref<Checkpoint>) { indicator->Hide(); }

void CheckpointPresenterIndicator::SetTarget(const Vector3& targetPosition) {
  indicator->SetTarget(targetPosition + indicatorOffset);
}

void CheckpointPresenterView::Describe(Type<CheckpointPresenterView>& type) {
  type.Base<CheckpointPresenterBase>().Required("view", &CheckpointPresenterView::view);
}

// The panel starts out invisible, so that the first presentation has something to fade from.
void CheckpointPresenterView::Start() { view->alpha = 0; }

void CheckpointPresenterView::FadeTo(float alpha) {
  constexpr float kFadeSeconds = 0.5f;
  Tweens::Fade(view, alpha, kFadeSeconds);
}

void CheckpointPresenterLog::Present() { Log::Info("Present on {}", checkpoint->Name()); }

}  // namespace Piecemeal::ArcadeIdle::Checkpoint
