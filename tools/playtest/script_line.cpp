/*
 * Cuts a script line into words and reads them as the values that commands take. Each reader
 * fetches its word by index and raises a `ScriptError` when that does not have the wanted form or
 * range, so commands need not check again.
 */
#include "playtest/script_line.h"

#include <fmt/core.h>

#include <iomanip>
#include <sstream>

#include "engine/core/text.h"
#include "engine/device/screen.h"

namespace Piecemeal::Playtest {
namespace {

// At 1000 frames per second, the highest rate the program takes, this makes 1e9 frames, which
// still fits a 32-bit `int`.
constexpr float kLongestWait = 1e6f;
/// A drag may leave the screen, as a mouse may leave the window.
constexpr float kFarthestFraction = 10;

}  // namespace

ScriptLine::ScriptLine(std::string_view text) {
  std::istringstream stream{std::string(text)};
  while (!(stream >> std::ws).eof() && stream.peek() != '#') {
    // Looked at before the word is read, since `std::quoted` strips the quotes.
    const bool isQuoted = stream.peek() == '"';
    std::string& word = _words.emplace_back();
    if (!(stream >> std::quoted(word))) throw ScriptError("a quote is not closed");
    if (const size_t comment = word.find('#'); !isQuoted && comment != std::string::npos) {
      word.resize(comment);
      return;
    }
  }
  _mayFail = _words.size() > 1 && _words.front() == "try";
  if (_mayFail) _words.erase(_words.begin());
}

int ScriptLine::Integer(size_t index) const {
  if (const std::optional<int> number = ParseInt(Text(index))) return *number;
  throw ScriptError(fmt::format("\"{}\" is not a whole number", Text(index)));
}

float ScriptLine::Seconds(size_t index) const { return Number(index, 0, kLongestWait); }

float ScriptLine::Coordinate(size_t index) const {
  constexpr float kFarthest = 100'000;
  return Number(index, -kFarthest, kFarthest);
}

bool ScriptLine::Switch(size_t index) const {
  if (Text(index) != "on" && Text(index) != "off") throw ScriptError("expected on or off");
  return Text(index) == "on";
}

Vector2 ScriptLine::ScreenPoint() const {
  const auto fraction = [this](size_t index) { return Number(index, -kFarthestFraction, kFarthestFraction); };
  // On a screen of 1000 by 500, `0.25 0.1` gives (250, 450): y is turned over, as scripts count
  // from the top.
  return Vector2{fraction(0), 1 - fraction(1)} * Vector2(Screen::Current().size);
}

float ScriptLine::Number(size_t index, float lowest, float highest) const {
  const std::optional<float> number = ParseFloat(Text(index));
  // Both ends are allowed; a NaN would fail the comparisons and be refused like any other bad
  // text.
  if (number && *number >= lowest && *number <= highest) return *number;
  throw ScriptError(fmt::format("\"{}\" is not a number from {} to {}", Text(index), lowest, highest));
}

}  // namespace Piecemeal::Playtest
