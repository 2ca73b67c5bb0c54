#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace Piecemeal {

class Container;

/// Fills a container. A scene's container runs every installer among the scene's components, in
/// hierarchy order, before anything is injected.
class Installer {
 public:
  virtual void InstallBindings(Container& container) = 0;

 protected:
  ~Installer() = default;
};

class InstallerComponent : public Component, public Installer {};

/// An installer kept as a settings asset; an `InstallerList` brings it into a scene.
class InstallerAsset : public Asset, public Installer {};

/// Runs installer assets, in order.
class InstallerList final : public InstallerComponent {
 public:
  static void Describe(Type<InstallerList>& type);

  std::vector<Ref<InstallerAsset>> installers;

  void InstallBindings(Container& container) override;
};

}  // namespace Piecemeal
