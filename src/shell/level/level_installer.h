#pragma once

#include "engine/inject/installer.h"

namespace Piecemeal::Zuvel {

class GameConfig;

/// Binds what the components of every level scene inject, in both modes.
class LevelInstaller : public InstallerComponent {
 public:
  static void Describe(Type<LevelInstaller>& type);

  Ref<GameConfig> gameConfig;

  void InstallBindings(Container& container) override;
};

}  // namespace Piecemeal::Zuvel
