#pragma once

#include "engine/inject/installer.h"

namespace Piecemeal::Tessavine::Native {

/// Binds the screen metrics, and a haptics manager that is enabled whenever the player's setting is on.
class NativeInstaller final : public InstallerComponent {
 public:
  void InstallBindings(Container& container) override;
};

}  // namespace Piecemeal::Tessavine::Native
