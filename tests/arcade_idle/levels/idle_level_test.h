#pragma once

#include <fstream>
#include <sstream>

#include "engine/storage/preferences.h"
#include "playtest/script_runner.h"
#include "support/game_test.h"

namespace Piecemeal::ArcadeIdle {

/// One of the game's own levels, played by touch.
class IdleLevelTest : public GameTest {
 protected:
  explicit IdleLevelTest(int level) : _level(level) {}

  void SetUp() override {
    GameTest::SetUp();
    Preferences::SetInt("CurrentLevel", _level);
  }

  /// Why the script failed, or nothing.
  std::string Play(const std::string& text) {
    std::istringstream script(text);
    Playtest::Driver driver(*engine, *device, framesPerSecond);
    return Playtest::ScriptRunner(driver, _watch, seed).Run(script, "script").value_or("");
  }

  /// The level's playthrough from one of its lines up to another, or to its end.
  std::string Playthrough(std::string_view from, std::string_view upTo = {}) const {
    std::ostringstream file;
    file << std::ifstream(fmt::format("{}/level-{}.play", PIECEMEAL_PLAYTHROUGHS, _level)).rdbuf();
    const std::string text = file.str().substr(file.str().find(from));
    return upTo.empty() ? text : text.substr(0, text.find(upTo));
  }

 private:
  int _level;
  Playtest::LogWatch _watch;
};

}  // namespace Piecemeal::ArcadeIdle
