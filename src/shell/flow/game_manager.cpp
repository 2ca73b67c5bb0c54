/*
 * Receives the services of the run by injection and, on waking, puts the engine's timing into a
 * known state.
 */
#include "shell/flow/game_manager.h"

#include "engine/core/fields/type.h"
#include "engine/core/time.h"
#include "shell/settings/game_settings.h"

namespace Piecemeal::Zuvel {
namespace {

constexpr int kTargetFrameRate = 60;

}  // namespace

// Injection goes through `Construct`, so the three dependencies arrive together in one call.
void GameManager::Describe(Type<GameManager>& type) { type.Inject(&GameManager::Construct); }

void GameManager::Construct(std::shared_ptr<SignalBus> signalBus,
                            std::shared_ptr<StorageManager> storageManager, Ref<GameSettings> gameSettings) {
  _signalBus = std::move(signalBus);
  _storageManager = std::move(storageManager);
  _gameSettings = gameSettings;
}

void GameManager::OnWake() {
  Time::SetTargetFrameRate(kTargetFrameRate);
  // Replaces whatever scale was in force, so time runs at normal speed from here.
  Time::SetScale(1);
}

}  // namespace Piecemeal::Zuvel
