/*
 * Plays a script line by line on the driver. `Run` notes which script is open, `PlayLines` reads
 * its lines and keeps the log watch's place up to date, and `Play` looks up the command and calls
 * its method. A command that fails raises a `ScriptError`, which `PlayLines` turns into the
 * failure text that ends the script, unless "try" lets `Play` pass over it. `Include` comes back
 * to `Run`, so an included script takes the same path.
 */
#include "playtest/script_runner.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <map>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/graphics/display.h"
#include "engine/input/input_queue.h"
#include "engine/storage/preferences.h"
#include "engine/ui/ui.h"
#include "playtest/monkey.h"
#include "playtest/steering.h"
#include "playtest/walking.h"

namespace Piecemeal::Playtest {

std::optional<std::string> ScriptRunner::Run(std::istream& script, std::string_view scriptName) {
  // `Include` resolves names against the last entry and takes the size as the nesting depth, so
  // each script must leave the list when it ends.
  _openScripts.emplace_back(scriptName);
  std::optional<std::string> failure = PlayLines(script, scriptName);
  _openScripts.pop_back();
  return failure;
}

std::optional<std::string> ScriptRunner::PlayLines(std::istream& script, std::string_view scriptName) {
  int number = 0;
  for (std::string text; std::getline(script, text);) {
    // Set before the line is played, so that errors logged meanwhile carry it. Blank lines and
    // comments count too, which keeps the numbers those of the file.
    _log.place = fmt::format("{}, line {} ({})", scriptName, ++number, text);
    try {
      const ScriptLine line(text);
      if (!line.IsBlank()) Play(line);
    } catch (const ScriptError& error) {
      return fmt::format("{}: {}", _log.place, error.what());
    }
  }
  _log.place = fmt::format("{}, at its end", scriptName);
  return std::nullopt;
}

void ScriptRunner::Play(const ScriptLine& line) {
  struct Command {
    void (ScriptRunner::*play)(const ScriptLine&);
    // The placeholders give both the number of arguments and the help text: `wait` alone raises
    // "expected wait S".
    std::vector<std::string_view> arguments;
  };
  static const std::map<std::string, Command> kCommands{
      {"include", {&ScriptRunner::Include, {"FILE"}}},
      {"pref", {&ScriptRunner::Pref, {"KEY", "N"}}},
      {"wait", {&ScriptRunner::Wait, {"S"}}},
      {"press", {&ScriptRunner::Press, {"X", "Y"}}},
      {"move", {&ScriptRunner::Move, {"X", "Y", "S"}}},
      {"release", {&ScriptRunner::Release, {}}},
      {"tap", {&ScriptRunner::Tap, {"X", "Y"}}},
      {"click", {&ScriptRunner::Click, {"NAME"}}},
      {"walk-to", {&ScriptRunner::Walk, {"NAME", "S"}}},
      {"steer", {&ScriptRunner::SteerTo, {"X", "Z"}}},
      {"key", {&ScriptRunner::TapKey, {"K"}}},
      {"network", {&ScriptRunner::Network, {"on|off"}}},
      {"focus", {&ScriptRunner::Focus, {"on|off"}}},
      {"until-log", {&ScriptRunner::UntilLog, {"\"TEXT\"", "S"}}},
      {"until-text", {&ScriptRunner::UntilText, {"\"TEXT\"", "S"}}},
      {"allow-error", {&ScriptRunner::AllowError, {"\"TEXT\""}}},
      {"monkey", {&ScriptRunner::Monkey, {"S"}}},
      {"screenshot", {&ScriptRunner::Screenshot, {"FILE"}}},
      {"where", {&ScriptRunner::Where, {"NAME"}}},
  };
  const auto found = kCommands.find(line.Command());
  if (found == kCommands.end()) throw ScriptError("there is no such command");
  const auto& [name, command] = *found;
  if (line.ArgumentCount() != command.arguments.size()) {
    throw ScriptError(fmt::format("expected {} {}", name, fmt::join(command.arguments, " ")));
  }
  // Only what the command itself raises can be passed over: an unknown name or a wrong number of
  // arguments has already been raised above, "try" or not.
  try {
    (this->*command.play)(line);
  } catch (const ScriptError& error) {
    if (!line.MayFail()) throw;
    Log::Info("Passed over {}: {}", _log.place, error.what());
  }
}

void ScriptRunner::Include(const ScriptLine& line) {
  constexpr size_t kDeepestNesting = 8;
  // The outermost script counts too, so at most 7 included ones can be open below it.
  if (_openScripts.size() == kDeepestNesting) throw ScriptError("scripts are nested too deeply");
  // `b/part` named in `a/main` is `a/b/part`; an absolute name replaces the folder altogether.
  const std::filesystem::path file = _openScripts.back().parent_path() / line.Text(0);
  std::ifstream script(file);
  if (!script || std::filesystem::is_directory(file)) throw ScriptError("that script cannot be read");
  const std::string place = _log.place;
  const std::optional<std::string> failure = Run(script, file.string());
  // The inner script has moved the place on. It is put back before raising, since the outer
  // failure text is led by the place of the include line.
  _log.place = place;
  if (failure) throw ScriptError(*failure);
}

void ScriptRunner::Pref(const ScriptLine& line) {
  // An included script goes on from where the game stands.
  if (_openScripts.size() > 1) return;
  if (Time::FrameCount() > 0) throw ScriptError("a preference can be set only before the first frame");
  Preferences::SetInt(line.Text(0), line.Integer(1));
}

void ScriptRunner::Walk(const ScriptLine& line) { WalkTo(_driver, line.Text(0), line.Seconds(1)); }

void ScriptRunner::SteerTo(const ScriptLine& line) { Steer(_driver, line.Coordinate(0), line.Coordinate(1)); }

void ScriptRunner::TapKey(const ScriptLine& line) {
  const std::optional<Key> key = KeyNamed(line.Text(0));
  InputQueue::Current().PressKey(key.value_or(Key::Other));
  // Down and up get a frame each, so that the game can see the key held.
  _driver.RunFrame();
  InputQueue::Current().ReleaseKey(key.value_or(Key::Other));
  _driver.RunFrame();
}

void ScriptRunner::UntilLog(const ScriptLine& line) {
  // Lines logged before this command count if they are still unread, and those searched are used
  // up: the next `until-log` looks only after the match.
  if (!_driver.WaitUntil([&] { return _log.SkipPast(line.Text(0)); }, line.Seconds(1))) {
    throw ScriptError("no such line was logged in time");
  }
}

void ScriptRunner::UntilText(const ScriptLine& line) {
  const auto holdsText = [&](const std::string& text) {
    return text.find(line.Text(0)) != std::string::npos;
  };
  if (!_driver.WaitUntil([&] { return std::ranges::any_of(Ui::VisibleTexts(), holdsText); },
                         line.Seconds(1))) {
    throw ScriptError(fmt::format("the screen reads \"{}\"", fmt::join(Ui::VisibleTexts(), "\", \"")));
  }
}

void ScriptRunner::Monkey(const ScriptLine& line) { PlayAtRandom(_driver, _random, line.Seconds(0)); }

void ScriptRunner::Screenshot(const ScriptLine& line) {
  // The first frame loads the scene, so a screenshot asked for earlier runs it first.
  if (Time::FrameCount() == 0) _driver.RunFrame();
  try {
    const std::filesystem::path file = std::filesystem::absolute(line.Text(0));
    std::filesystem::create_directories(file.parent_path());
    if (!Display::Current()) Display::Open({.offscreen = true, .drawEveryFrame = false});
    Display::Current()->SaveScreenshot(file);
  } catch (const std::runtime_error& error) {
    // Errors from `create_directories` are `std::runtime_error`s too, so they fail the script at
    // its line and can be passed over with "try".
    throw ScriptError(error.what());
  }
}

void ScriptRunner::Where(const ScriptLine& line) {
  const Ref<SceneObject> object = FindNearest(line.Text(0));
  if (!object) throw ScriptError("there is no active object of that name");
  Log::Info("{} is at {} after {:.2f} s", object->Label(), ToText(object->transform().Position()),
            Time::Now(Clock::Real));
}

}  // namespace Piecemeal::Playtest
