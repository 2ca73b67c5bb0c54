#pragma once

#include <string_view>

#include "engine/core/object.h"

namespace Piecemeal::Zuvel {

/// Which optional modules the shell uses.
struct ModuleSettings {
  static void Describe(Type<ModuleSettings>& type);

  static constexpr std::string_view kAnalyticsDirective = "TESSAVINE_ANALYTICS";

  bool enableAnalytics = false;  ///< Gates every report of the shell.

  /// Takes `enableAnalytics` from the build's symbols.
  void GetAnalytics();
  /// Hands `enableAnalytics` to the build's symbols.
  void UpdateAnalytics() const;
};

/// The settings asset that switches modules on.
class GameSettings : public Asset {
 public:
  static void Describe(Type<GameSettings>& type);

  ModuleSettings moduleSettings;
};

}  // namespace Piecemeal::Zuvel
