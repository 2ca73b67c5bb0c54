#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "arcade_idle/exchange/saving/entity_saver.h"
#include "arcade_idle/world/checkpoints/checkpoint.h"

namespace Piecemeal::ArcadeIdle::Checkpoint {

struct CheckpointEntity {
  static void Describe(Type<CheckpointEntity>& type);

  std::string name;
  bool preconditionsMet = false;
  bool presented = false;
  bool completed = false;
};

/// The saved chain: entry i belongs to checkpoint i, whatever its name.
struct CheckpointControllerEntity {
  static void Describe(Type<CheckpointControllerEntity>& type);

  std::vector<CheckpointEntity> checkpoints;
};

/// Holds a level's chain of goals, presents the best available one and moves on when that is completed.
class CheckpointController : public Component, public Generic::ISaveableEntity<CheckpointControllerEntity> {
 public:
  static void Describe(Type<CheckpointController>& type);

  bool logsEnabled = false;
  std::vector<Ref<Checkpoint>> checkpoints;  ///< The order breaks ties of priority.

  const std::vector<Ref<Checkpoint>>& Checkpoints() const { return checkpoints; }
  /// Those available at the last selection, the best first.
  const std::vector<Ref<Checkpoint>>& ActiveCheckpoints() const { return _activeCheckpoints; }
  /// Stays the last one when the chain is finished.
  Ref<Checkpoint> ActiveCheckpoint() const { return _activeCheckpoint; }

  virtual void TryPresentNext();
  void PresentCheckpoint(Ref<Checkpoint> checkpoint);
  void OnCheckpointComplete(Ref<Checkpoint> checkpoint);
  void CompleteActiveCheckpoint();
  void Log(std::string_view content) const;

  void SetEntity(const CheckpointControllerEntity& entity) override;
  CheckpointControllerEntity GetEntity() override;
  CheckpointControllerEntity GetEntityDefault() override { return GetEntity(); }

 protected:
  void OnWake() override;
  void OnEnabled() override;
  /// Restores the record first, which selects; a chain without one is chosen from fresh.
  void Start() override;

 private:
  std::vector<Ref<Checkpoint>> _activeCheckpoints;
  Ref<Checkpoint> _activeCheckpoint;
  bool _restored = false;
};

class CheckpointEntitySaver : public Generic::EntitySaver<CheckpointControllerEntity> {};

/// A base for behaviours that the chain drives.
class CheckpointsBehaviorBase : public Component {
 public:
  virtual void Init(Ref<CheckpointController> controller) { _checkpointsController = controller; }
  virtual void Enable() {}
  virtual void Disable() {}
  virtual void SetEntity() {}
  virtual void ConfigureCheckpoints() {}

 protected:
  Ref<CheckpointController> _checkpointsController;
};

}  // namespace Piecemeal::ArcadeIdle::Checkpoint
