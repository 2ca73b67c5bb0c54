#pragma once

#include "engine/core/event.h"

namespace Piecemeal::ArcadeIdle::Generic {

/// A component whose state is a record of type `T`, kept by an `EntitySaver<T>` on the same object.
template <class T>
class ISaveableEntity {
 public:
  Event<> OnSave;  ///< Raised by the component when its state has changed.

  virtual void SetEntity(const T& entity) = 0;
  virtual T GetEntity() = 0;
  /// The record to write when the store holds none.
  virtual T GetEntityDefault() = 0;

 protected:
  ~ISaveableEntity() = default;
};

}  // namespace Piecemeal::ArcadeIdle::Generic
