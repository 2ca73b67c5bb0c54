#pragma once

#include "app/game_types.h"
#include "engine/inject/container.h"
#include "framework/save/save_system.h"
#include "support/engine_test.h"

namespace Piecemeal {

/// The engine with every class of the game and its real process-wide services. A test starts as a level
/// does, with the save file loaded, but with no scene open and analytics not started; `Boot` does it all.
/// For test programs that link `app`.
class GameTest : public EngineTest {
 protected:
  GameTest() { WriteContent("config.json", "{}"); }

  void SetUp() override { Restart(); }
  void RegisterTypes(TypeRegistry& types) override { RegisterGameTypes(types); }

  /// Quits, and starts another run on the same data folder.
  void Restart() {
    EngineTest::Restart();
    Service<Tessavine::Lite::Utils::ISaveSystem>()->InitSaveData();
  }

  /// Starts another run the way the player does; true once the stored level has replaced the boot scene.
  bool Boot() {
    EngineTest::Restart();
    Scenes::Load(0);
    Step();
    return WaitUntil([] { return ParseInt(Scenes::Active().Name()).has_value(); });
  }

  /// A plain service as the active scene sees it.
  template <class T>
  static std::shared_ptr<T> Service() {
    return Scenes::Active().GetContainer().Resolve<std::shared_ptr<T>>();
  }

  template <class Signal>
  static void Fire(const Signal& signal = {}) {
    Service<SignalBus>()->Fire(signal);
  }
};

}  // namespace Piecemeal
