#pragma once

#include "engine/audio/audio.h"
#include "engine/ui/ui.h"
#include "support/game_test.h"

namespace Piecemeal::Zuvel {

/// Two levels that hold nothing but the shell's own templates.
class ShellLevelTest : public GameTest {
 protected:
  ShellLevelTest() {
    WriteContent("config.json", R"({"scenes": ["boot", "1", "2"]})");
    WriteContent("assets/general_settings.json", R"({"levelSettings": {"totalLevels": 2}})");
  }

  /// Opens level 1 with the level's services and `objects`, and listens to what it plays.
  void OpenLevel(std::string_view objects = R"({"name": "Screens", "template": "ui/screens"})") {
    const std::string scene =
        fmt::format(R"({{"objects": [{{"name": "Level", "template": "level/services"}}, {}]}})", objects);
    for (const char* file : {"scenes/1.json", "scenes/2.json"}) WriteContent(file, scene);
    Scenes::Load("1");
    Wait(0.5f);
    Audio::OnPlayed().Add(Named("Level"), [this](const Sound& sound) { played.push_back(sound); });
  }

  /// Taps the middle of a visible interface object.
  void Click(std::string_view name) { Tap(Ui::FindVisible(name).value().Middle()); }

  std::vector<Sound> played;
};

}  // namespace Piecemeal::Zuvel
