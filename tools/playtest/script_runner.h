/*
 * Declares the player of playtest scripts, in which small private handlers take a parsed line,
 * read its arguments by index or as a screen point, and pass them on to the driver or the log
 * watch. The handlers return nothing, while `Run` hands back an optional message. Driver, log
 * watch and random source are shared by all handlers and outlast a single `Run`.
 */
#pragma once

#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/random.h"
#include "playtest/driver.h"
#include "playtest/log_watch.h"
#include "playtest/script_line.h"

namespace Piecemeal::Playtest {

/// Plays the scripts that "docs/playtest.md" describes.
class ScriptRunner {
 public:
  /// `seed` is the monkey's.
  ScriptRunner(Driver& driver, LogWatch& log, uint32_t seed) : _driver(driver), _log(log), _random(seed) {}

  /// Plays each line as it is read, and stops at the first that fails. Says which that was, and why.
  std::optional<std::string> Run(std::istream& script, std::string_view scriptName);

 private:
  std::optional<std::string> PlayLines(std::istream& script, std::string_view scriptName);
  void Play(const ScriptLine& line);

  void Include(const ScriptLine& line);
  void Pref(const ScriptLine& line);
  void Wait(const ScriptLine& line) { _driver.Wait(line.Seconds(0)); }
  void Press(const ScriptLine& line) { _driver.Press(line.ScreenPoint()); }
  // The duration stands at index 2 here, but at index 0 in `Wait`, which has no point.
  void Move(const ScriptLine& line) { _driver.Move(line.ScreenPoint(), line.Seconds(2)); }
  void Release(const ScriptLine&) { _driver.Release(); }
  void Tap(const ScriptLine& line) { _driver.Tap(line.ScreenPoint()); }
  void Click(const ScriptLine& line) { _driver.Click(line.Text(0)); }
  void Walk(const ScriptLine& line);
  void SteerTo(const ScriptLine& line);
  void TapKey(const ScriptLine& line);
  void Network(const ScriptLine& line) { _driver.SetOnline(line.Switch(0)); }
  void Focus(const ScriptLine& line) { _driver.SetFocus(line.Switch(0)); }
  void UntilLog(const ScriptLine& line);
  void UntilText(const ScriptLine& line);
  void AllowError(const ScriptLine& line) { _log.AllowError(line.Text(0)); }
  void Monkey(const ScriptLine& line);
  void Screenshot(const ScriptLine& line);
  void Where(const ScriptLine& line);

  // Neither this nor `_log` is owned, so both must outlive the runner.
  Driver& _driver;
  LogWatch& _log;
  // Seeded once, in the constructor; `PlayTour` plays all its scenes with one runner and does not
  // seed it again.
  RandomSource _random;
  std::vector<std::filesystem::path> _openScripts;  ///< The outermost first.
};

}  // namespace Piecemeal::Playtest
