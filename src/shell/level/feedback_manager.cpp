/*
 * Translates interface messages and resource hits into haptics and feedback effects. On enabling,
 * the component subscribes to both sources, and its handlers pass them to the haptics manager or
 * to a feedback set. The win and loss effects have no subscription here: they play when
 * `OnLevelComplete` or `OnLevelFail` is called.
 */
#include "shell/level/feedback_manager.h"

#include "engine/core/fields/type.h"

namespace Piecemeal::Zuvel {

using ResourceHitSignal = ArcadeIdle::Signals::ResourceSignals::ResourceHitSignal;

void FeedbackManager::Describe(Type<FeedbackManager>& type) {
  // The operations are registered by name, so content that is wired to one depends on its string,
  // even where the method's body is empty.
  type.Field("resourceHitFb", &FeedbackManager::resourceHitFb)
      .Field("winFb", &FeedbackManager::winFb)
      .Field("loseFb", &FeedbackManager::loseFb)
      .Inject(&FeedbackManager::_signalBus)
      .Inject(&FeedbackManager::_hapticsManager)
      .Operation("OnLevelComplete", &FeedbackManager::OnLevelComplete)
      .Operation("OnLevelFail", &FeedbackManager::OnLevelFail)
      .Operation("LevelComplete", &FeedbackManager::LevelComplete)
      .Operation("LevelFail", &FeedbackManager::LevelFail)
      .Operation("Callback", &FeedbackManager::Callback)
      .Operation("LockDestroyCallback", &FeedbackManager::LockDestroyCallback);
}

void FeedbackManager::OnEnabled() {
  // Both subscriptions are tied to `WhileEnabled`, so they end with the enabled state and need no
  // unsubscribing by hand.
  Ui::GameEvents().Add(WhileEnabled(), [this](const GameEventMessage& message) { OnMessage(message); });
  _signalBus->Subscribe<ResourceHitSignal>(
      WhileEnabled(), [this](const ResourceHitSignal& signal) { OnResourceGain(signal); });
}

void FeedbackManager::OnMessage(const GameEventMessage& message) {
  if (message.source) _hapticsManager->PlayHapticSelection();
}

void FeedbackManager::OnResourceGain(const ResourceHitSignal& resourceHitSignal) {
  if (resourceHitFb) resourceHitFb->PlayAt(resourceHitSignal.position);
}

Gradient FeedbackManager::GetGradient(const Color& color1, float alpha1, const Color& color2,
                                      float alpha2) const {
  Gradient gradient;
  // The separate opacity takes the place of the alpha that the colour carries.
  gradient.AddKey(0, color1.WithAlpha(alpha1));
  gradient.AddKey(1, color2.WithAlpha(alpha2));
  return gradient;
}

}  // namespace Piecemeal::Zuvel
