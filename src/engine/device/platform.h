#pragma once

namespace Piecemeal {

/// The kinds of device that settings may tell apart.
enum class Platform { Desktop, Android, IPhone };

}  // namespace Piecemeal
