#pragma once

#include <array>
#include <memory>
#include <optional>

#include "engine/animation/animation_layer.h"
#include "engine/animation/pose.h"

namespace Piecemeal {

/// Plays clips and blends on the joints below it, in game time. While it is disabled the joints keep their
/// pose and are free for others to move; so is any property that no playing clip drives.
class AnimationPlayer : public Component {
 public:
  static constexpr int kLayerCount = 4;
  static void Describe(Type<AnimationPlayer>& type);

  /// Advances every running player. Only the engine calls it.
  static void AdvanceAll();

  ClipTransition clip;     ///< Optional; plays by itself whenever the player is enabled.
  float startPhase = 0;    ///< How far through `clip` starts, from 0 to 1.
  bool staggered = false;  ///< Adds a phase that depends on where it stands, so that copies are out of step.

  /// Higher layers lie over lower ones; 0 is the base.
  Ref<AnimationLayer> Layer(int index);
  /// Plays on the base layer.
  Ref<AnimationState> Play(const Transition& transition, std::optional<float> fade = {});

 protected:
  void OnEnabled() override;

 private:
  void Advance(float seconds);

  std::optional<Pose> _pose;
  std::array<std::unique_ptr<AnimationLayer>, kLayerCount> _layers;
};

}  // namespace Piecemeal
