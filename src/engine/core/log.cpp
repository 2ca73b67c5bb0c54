/*
 * Sends each log line to the current listeners through one event that is created on first use and
 * never destroyed. Caught errors become lines too, with their type and the object concerned.
 */
#include "engine/core/log.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/core/text.h"

namespace Piecemeal::Log {
namespace {

// Not per run: the lines of an engine's construction and destruction must be heard too.
Event<LogLine>& Lines() {
  static auto* lines = new Event<LogLine>;
  return *lines;
}

// Taking the byte as unsigned keeps UTF-8 bytes above 127 from counting as negative, and so as
// control characters.
bool IsControl(unsigned char byte) { return byte < ' '; }

std::string DescribeCurrentException() {
  try {
    // Rethrows the error being handled to learn its type; with none in flight this ends the
    // program.
    throw;
  } catch (const std::exception& error) {
    return fmt::format("{}: {}", SimpleTypeName(typeid(error)), error.what());
  } catch (...) {
    return "unknown error";
  }
}

}  // namespace

void Write(LogLevel level, std::string text, Ref<Object> context) {
  Lines().Fire({level, std::move(text), context});
}

void CurrentException(Owner source) {
  std::string text = DescribeCurrentException();
  Object* object = source.FindObject();
  if (object) text += fmt::format(" (in {})", object->Label());
  Write(LogLevel::Exception, std::move(text), object);
}

void Listen(Owner owner, std::function<void(const LogLine&)> listener) {
  Lines().Add(owner, std::move(listener));
}

std::string Format(const LogLine& line) {
  static constexpr std::array kPrefixes{"info: ", "warning: ", "error: ", "exception: "};
  // The prefixes must keep the order of `LogLevel`.
  std::string text = kPrefixes.at(static_cast<size_t>(line.level)) + line.text;
  // Line breaks become spaces, so an entry stays on one line.
  std::ranges::replace_if(text, IsControl, ' ');
  return text;
}

void Print(const LogLine& line) {
  std::puts(Format(line).c_str());
  std::fflush(stdout);
}

}  // namespace Piecemeal::Log
