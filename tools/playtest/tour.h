#pragma once

#include <iosfwd>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace Piecemeal::Playtest {

class Driver;
class ScriptRunner;

/// Opens each scene in turn, logs the live objects and the heap's size, and plays the whole script there.
/// Stops at the first line that fails, and says which that was.
std::optional<std::string> PlayTour(Driver& driver, ScriptRunner& runner, std::span<const std::string> scenes,
                                    std::istream& script, std::string_view scriptName);

}  // namespace Piecemeal::Playtest
