/*
 * Reads a colour from hexadecimal text, two digits to a channel.
 */
#include "utils/color/color_utils.h"

#include <algorithm>
#include <charconv>
#include <cstdint>

#include "engine/core/errors.h"
#include "engine/core/log.h"

namespace Piecemeal::Tessavine::Utils::ColorUtils {
namespace {

constexpr size_t kLengthWithAlpha = 8;

float ReadChannel(std::string_view text, size_t channel) {
  // Limiting the start keeps `substr` from throwing on a short text; the empty digits then fail
  // the check below.
  const std::string_view digits = text.substr(std::min(2 * channel, text.size()), 2);
  uint8_t byte = 0;
  const char* const end = std::from_chars(digits.data(), digits.data() + digits.size(), byte, 16).ptr;
  // Parsing stops at the first character that is not a hexadecimal digit, so both "F" and "1G" end
  // early.
  if (end - digits.data() != 2) throw FormatError(fmt::format("\"{}\" is not a hexadecimal colour", text));
  return static_cast<float>(byte) / 255;
}

}  // namespace

Color ParseHTML(std::string_view colorString) {
  Color color = kClear;
  Guarded({}, [&] {
    // The assignment happens only after every channel has been read, so a failure leaves `kClear`
    // whole.
    color = {ReadChannel(colorString, 0), ReadChannel(colorString, 1), ReadChannel(colorString, 2),
             colorString.size() == kLengthWithAlpha ? ReadChannel(colorString, 3) : 1};
  });
  return color;
}

}  // namespace Piecemeal::Tessavine::Utils::ColorUtils
