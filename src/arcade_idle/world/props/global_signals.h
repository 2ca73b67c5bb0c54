#pragma once

namespace Piecemeal::Pombrey::Global {

/// What happens to the map as a whole.
struct GlobalSignals {
  /// The ground that can be walked on may have changed.
  struct PathUpdateSignal {};
};

}  // namespace Piecemeal::Pombrey::Global
