#pragma once

#include "engine/inject/installer.h"

namespace Piecemeal::Tessavine::Lite::Bootstrap {

/// Binds the save file and the message broker for the whole run.
class GameInstaller final : public InstallerAsset {
 public:
  void InstallBindings(Container& container) override;
};

/// Binds the boot scene's loader.
class MainSceneInstaller final : public InstallerAsset {
 public:
  void InstallBindings(Container& container) override;
};

}  // namespace Piecemeal::Tessavine::Lite::Bootstrap
