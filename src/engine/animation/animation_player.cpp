/*
 * Every enabled player listens to one shared event, which is fired with the frame's time. Each
 * then advances its layers, mixes them from the base up into one pose, and writes that pose to the
 * joints. Layers and pose are made on first use.
 */
#include "engine/animation/animation_player.h"

#include "engine/core/errors.h"
#include "engine/core/per_run.h"
#include "engine/core/time.h"

namespace Piecemeal {
namespace {

struct RunningPlayers : Event<float> {};

/// Steps that share no measure with a grid, so that neighbours get unlike phases.
const Vector3 kStaggerPerUnit{0.618f, 0.271f, 0.414f};

}  // namespace

void AnimationPlayer::Describe(Type<AnimationPlayer>& type) {
  type.Field("clip", &AnimationPlayer::clip)
      .Field("startPhase", &AnimationPlayer::startPhase, 0, 1)
      .Field("staggered", &AnimationPlayer::staggered)
      .Operation(
          "Play", +[](AnimationPlayer& self, const ClipTransition& played) { self.Play(played); });
}

void AnimationPlayer::AdvanceAll() { PerRun<RunningPlayers>().Fire(Time::Delta()); }

Ref<AnimationLayer> AnimationPlayer::Layer(int index) {
  if (index < 0 || index >= kLayerCount) throw ArgumentOutOfRangeError("There is no layer of that index");
  // Layers keep a reference to the pose, so it must exist before the first of them.
  if (!_pose) _pose.emplace(transform());
  std::unique_ptr<AnimationLayer>& layer = _layers[static_cast<size_t>(index)];
  if (!layer) layer = std::make_unique<AnimationLayer>(Label(), *_pose);
  return *layer;
}

Ref<AnimationState> AnimationPlayer::Play(const Transition& transition, std::optional<float> fade) {
  return Layer(0)->Play(transition, fade);
}

void AnimationPlayer::OnEnabled() {
  PerRun<RunningPlayers>().Add(WhileEnabled(), [this](float seconds) { Advance(seconds); });
  if (clip.IsEmpty()) return;
  const Ref<AnimationState> state = Play(clip, 0);
  // At x = 2, with y and z at 0, the stagger is 1.236, which wraps to a phase of 0.236.
  const float stagger = staggered ? glm::dot(transform().Position(), kStaggerPerUnit) : 0;
  // This has to follow Play, which may rewind the state.
  state->SetPhase(Wrap(startPhase + stagger, 1));
}

void AnimationPlayer::Advance(float seconds) {
  if (!_pose) return;
  for (const auto& layer : _layers) {
    if (layer) layer->Advance(seconds);
    // An event may have disabled or destroyed the player.
    if (!IsRunning()) return;
  }
  // Mixing waits until all layers have advanced, so an early return above leaves no half-mixed
  // pose behind.
  for (const auto& layer : _layers) {
    if (layer) layer->Mix();
  }
  _pose->Apply();
}

}  // namespace Piecemeal
