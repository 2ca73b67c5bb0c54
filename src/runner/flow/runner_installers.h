#pragma once

#include "engine/inject/installer.h"

namespace Piecemeal {

namespace Zuvel::Runner {

/// Binds steering and the movement query, and declares the runner's signals.
class RunnerInstaller : public InstallerAsset {
 public:
  void InstallBindings(Container& container) override;
};

}  // namespace Zuvel::Runner

namespace Runner::BodyPart {

/// Binds the body, its gear, its forward mover and the bonus ladder.
class BodyPartsRunInstaller : public InstallerAsset {
 public:
  void InstallBindings(Container& container) override;
};

}  // namespace Runner::BodyPart

namespace Project::Scripts::CommonManagers {

/// Binds the runner's level manager.
class SmallLevelInstaller : public InstallerComponent {
 public:
  void InstallBindings(Container& container) override;
};

}  // namespace Project::Scripts::CommonManagers

}  // namespace Piecemeal
