#pragma once

namespace Piecemeal {

/// The hooks of a plain service that was bound with `Container::BindWithHooks`.
class ServiceHooks {
 public:
  virtual ~ServiceHooks() = default;

  /// Once, when the container's installers have run.
  virtual void Initialize() {}
  /// Every frame, before finger updates and `Update`.
  virtual void Tick() {}
  /// Once, when the container's scene closes.
  virtual void Dispose() {}
};

}  // namespace Piecemeal
