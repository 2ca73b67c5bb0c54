#pragma once

#include "engine/inject/installer.h"

namespace Piecemeal::Tessavine::Analytics::Bootstrap {

/// Binds the settings, the four service wrappers and the hub for the whole run.
class AnalyticsInstaller final : public InstallerAsset {
 public:
  void InstallBindings(Container& container) override;
};

/// Binds the boot scene's `AnalyticsInitializer`.
class AnalyticsMainSceneInstaller final : public InstallerAsset {
 public:
  void InstallBindings(Container& container) override;
};

}  // namespace Piecemeal::Tessavine::Analytics::Bootstrap
