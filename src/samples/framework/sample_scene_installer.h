#pragma once

#include "engine/inject/installer.h"

namespace Piecemeal::Tessavine::Lite::Samples {

class ISpawnable;

/// Binds the sample's logger and its two factories.
class SampleSceneInstaller final : public InstallerComponent {
 public:
  void InstallBindings(Container& container) override;

 private:
  Ref<ISpawnable> SpawnMonster();

  Ref<Transform> _enemies;
};

}  // namespace Piecemeal::Tessavine::Lite::Samples
