/*
 * Registers the services, settings and signals that other components have injected, split between
 * an installer for the whole run and one for a level's sound. `GameInstaller` supplies the signal
 * bus, the storage and haptics services and two components looked up in the hierarchy.
 * `SoundPlayerInstaller` adds the sound manager and the pool from which it takes its players.
 */
#include "shell/flow/shell_installers.h"

#include "engine/inject/container.h"
#include "framework/save/save_system.h"
#include "shell/feedback/haptics_manager.h"
#include "shell/feedback/sound_manager.h"
#include "shell/flow/game_manager.h"
#include "shell/flow/game_signals.h"
#include "shell/flow/storage_manager.h"
#include "shell/loading/level_loader.h"
#include "shell/settings/game_settings.h"
#include "shell/settings/general_settings.h"

namespace Piecemeal::ArcadeIdle::General {

using namespace Zuvel;

void GameInstaller::Describe(Type<GameInstaller>& type) {
  type.Required("gameSettings", &GameInstaller::gameSettings)
      .Required("generalSettings", &GameInstaller::generalSettings);
}

void GameInstaller::InstallBindings(Container& container) {
  container.InstallSignalBus();
  // Both settings are bound as existing instances, so whatever injects them reads the same
  // objects.
  container.BindInstance<GameSettings>(gameSettings);
  container.BindInstance<GeneralSettings>(generalSettings);
  container.BindSingle<StorageManager>();
  // This binding also names the save system, which this installer does not bind itself.
  container
      .BindSingle<HapticsManager, HapticsManager, std::shared_ptr<Tessavine::Lite::Utils::ISaveSystem>>();
  container.BindFromHierarchy<GameManager>();
  container.BindFromHierarchy<LevelLoader>();
  // Covers every signal in `GameSignals`; one that is added there needs an entry here too.
  container.DeclareSignals<GameSignals::LevelStartSignal, GameSignals::LevelCompleteSignal,
                           GameSignals::LevelLoadSignal, GameSignals::LevelFailSignal,
                           GameSignals::LevelLoadSameSignal, GameSignals::LevelLoadNextSignal,
                           GameSignals::ProgressUpdateSignal, GameSignals::CurrencyUpdateSignal>();
}

void SoundPlayerInstaller::Describe(Type<SoundPlayerInstaller>& type) {
  type.Required("soundPlayerPrefab", &SoundPlayerInstaller::soundPlayerPrefab);
}

void SoundPlayerInstaller::InstallBindings(Container& container) {
  container.BindFromHierarchy<Sounds::SoundManager>();
  // `SoundManager` injects this pool as `SoundPlayer::Pool`, so the two bindings belong together.
  container.BindPool(soundPlayerPrefab);
}

}  // namespace Piecemeal::ArcadeIdle::General
