#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/errors.h"
#include "engine/core/maths.h"

namespace Piecemeal::Playtest {

/// A line of a script is malformed or did not hold.
struct ScriptError : Error {
  using Error::Error;
};

/// One line cut into words, of which quotes make one; `\"` is a quote inside them. Arguments count from 0.
/// Whatever is malformed raises a `ScriptError`.
class ScriptLine {
 public:
  explicit ScriptLine(std::string_view text);

  bool IsBlank() const { return _words.empty(); }
  /// Whether it began with "try", which is not counted among its words.
  bool MayFail() const { return _mayFail; }
  const std::string& Command() const { return _words.front(); }
  size_t ArgumentCount() const { return _words.size() - 1; }

  const std::string& Text(size_t index) const { return _words.at(index + 1); }
  int Integer(size_t index) const;
  float Seconds(size_t index) const;
  /// In world units.
  float Coordinate(size_t index) const;
  /// "on" or "off".
  bool Switch(size_t index) const;
  /// The first two arguments, fractions of the screen from its top left, as pixels from the bottom left.
  Vector2 ScreenPoint() const;

 private:
  float Number(size_t index, float lowest, float highest) const;

  std::vector<std::string> _words;
  bool _mayFail = false;
};

}  // namespace Piecemeal::Playtest
