#pragma once

#include "engine/inject/installer.h"

namespace Piecemeal::Zuvel {
class GameSettings;
class GeneralSettings;
}  // namespace Piecemeal::Zuvel

namespace Piecemeal::Zuvel::Sounds {
class SoundPlayer;
}

namespace Piecemeal::ArcadeIdle::General {

/// The shell's root: binds the signal bus, the settings and the services that last the whole run, and
/// declares the game signals. The process-wide object must carry a `GameManager` and a `LevelLoader`.
class GameInstaller final : public InstallerAsset {
 public:
  static void Describe(Type<GameInstaller>& type);

  Ref<Zuvel::GameSettings> gameSettings;
  Ref<Zuvel::GeneralSettings> generalSettings;

  void InstallBindings(Container& container) override;
};

/// Binds a level scene's `SoundManager` and the pool of its players.
class SoundPlayerInstaller final : public InstallerAsset {
 public:
  static void Describe(Type<SoundPlayerInstaller>& type);

  Ref<Zuvel::Sounds::SoundPlayer> soundPlayerPrefab;

  void InstallBindings(Container& container) override;
};

/// The place for the screens' bindings; they need none so far.
class UIInstaller final : public InstallerComponent {
 public:
  void InstallBindings(Container&) override {}
};

}  // namespace Piecemeal::ArcadeIdle::General
