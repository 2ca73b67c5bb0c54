#pragma once

#include "arcade_idle/world/checkpoints/checkpoint.h"
#include "engine/scene/component.h"

namespace Piecemeal {
class CanvasGroup;
}

namespace Piecemeal::ArcadeIdle::HUD {
class Indicator;
}

namespace Piecemeal::ArcadeIdle::Checkpoint {

/// Shows one checkpoint to the player, from a delay after it is presented until it is completed.
class CheckpointPresenterBase : public Component {
 public:
  static void Describe(Type<CheckpointPresenterBase>& type);

  Ref<Checkpoint> checkpoint;
  float presentDelay = 0;  ///< Seconds.

  /// Nothing is shown for a checkpoint that is completed by then.
  void PresentWithDelay(Ref<Checkpoint> presented);
  bool IsSameCheckpoint(Ref<Checkpoint> other) const { return other == checkpoint; }

  virtual void Present() {}
  virtual void StopPresenting(Ref<Checkpoint> /*completed*/) {}

 protected:
  void OnEnabled() override;
};

/// Aims the scene's indicator at a place.
class CheckpointPresenterIndicator : public CheckpointPresenterBase {
 public:
  static void Describe(Type<CheckpointPresenterIndicator>& type);

  Ref<HUD::Indicator> indicator;
  Ref<Transform> target;
  Vector3 indicatorOffset = kZero;

  void Present() override;
  void StopPresenting(Ref<Checkpoint> completed) override;
  virtual void SetTarget(const Vector3& targetPosition);
};

/// Fades a panel in and out.
class CheckpointPresenterView : public CheckpointPresenterBase {
 public:
  static void Describe(Type<CheckpointPresenterView>& type);

  Ref<CanvasGroup> view;

  void Present() override { FadeTo(1); }
  void StopPresenting(Ref<Checkpoint>) override { FadeTo(0); }

 private:
  void Start() override;
  void FadeTo(float alpha);
};

/// Writes a log line.
class CheckpointPresenterLog : public CheckpointPresenterBase {
 public:
  void Present() override;
};

}  // namespace Piecemeal::ArcadeIdle::Checkpoint
