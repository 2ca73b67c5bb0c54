#pragma once

#include "engine/inject/installer.h"

namespace Piecemeal::Project::Scripts::CommonManagers {

/// Binds the player's side of an arcade-idle level and declares its two signals.
class BigLevelInstaller : public InstallerComponent {
 public:
  void InstallBindings(Container& container) override;
};

}  // namespace Piecemeal::Project::Scripts::CommonManagers
