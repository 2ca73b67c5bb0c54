#pragma once

#include <vector>

#include "engine/core/event.h"
#include "engine/core/object.h"

namespace Piecemeal::ArcadeIdle::Checkpoint {

class CheckpointController;

/// One goal of a level. Its two flags live for the run; the controller clears them and its record
/// restores them.
class Checkpoint : public Asset {
 public:
  static void Describe(Type<Checkpoint>& type);

  std::vector<Ref<Checkpoint>> preconditions;
  int priority = 0;  ///< Among the available checkpoints the highest is chosen.
  bool presented = false;
  bool presentUntilComplete = false;  ///< Presented again each time it is chosen.
  bool completed = false;
  Event<Ref<Checkpoint>> OnPresent;
  Event<Ref<Checkpoint>> OnComplete;

  void Init(Ref<CheckpointController> controller);
  bool IsPreconditionsMet() const;
  /// Marks every precondition completed without raising its `OnComplete`.
  void ForcePreconditionsMet();
  void SetComplete();
  void SetCompleteIfPreconditionsMet();

  /// For trying a chain out.
  void LogPreconditionsMet() const;
  void Editor_ForceSatisfyPreconditions();
  void Editor_SetComplete();

 private:
  Ref<CheckpointController> _controller;
};

}  // namespace Piecemeal::ArcadeIdle::Checkpoint
