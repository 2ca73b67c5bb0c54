/*
 * Reads flags, numbers, texts, vectors, rotations and colours from content, the kinds that
 * `ReadInto` leaves to `ReadPlain` after trying the others. Scalars rest on the checks in
 * `ContentValue`. Vectors pass each coordinate through one bounds check, and a rotation is read as
 * a vector first, so its angles get the same bounds. Input of the wrong form ends in `Fail`, which
 * throws.
 */
#include "engine/core/fields/codec.h"

#include <fmt/core.h>

#include <charconv>

namespace Piecemeal {
namespace Detail {
namespace {

/// Far beyond any scene, and far short of where sums and squares of coordinates overflow.
constexpr int kLargestCoordinate = 1'000'000;

template <class Number>
Number ReadBounded(const ContentValue& value) {
  const auto number = Read<Number>(value);
  // A NaN fails both comparisons and so is refused as well.
  if (number >= -kLargestCoordinate && number <= kLargestCoordinate) return number;
  value.Fail(fmt::format("expected a number from -{0} to {0}", kLargestCoordinate));
}

/// A list of the vector's length, or one number for all its coordinates.
template <class Vector>
void ReadVector(const ContentValue& value, Vector& into) {
  using Number = typename Vector::value_type;
  if (value.IsNumber()) {
    into = Vector(ReadBounded<Number>(value));
    return;
  }
  // `IsList` goes first because `Size` fails on anything else with a message that lacks the
  // expected length.
  if (!value.IsList() || value.Size() != static_cast<size_t>(Vector::length())) {
    value.Fail(fmt::format("expected a list of {} numbers", Vector::length()));
  }
  for (int i = 0; i < Vector::length(); ++i)
    into[i] = ReadBounded<Number>(value.Item(static_cast<size_t>(i)));
}

std::optional<Color> ParseColor(std::string_view text) {
  if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;
  uint32_t bits = 0;
  const char* end = text.data() + text.size();
  // Parsing stops at the first character that is not a hex digit, so stopping short of the end
  // means a bad one.
  if (std::from_chars(text.data() + 1, end, bits, 16).ptr != end) return std::nullopt;
  // Six digits carry no alpha, so an opaque one is added: #ff8800 becomes 0xff8800ff, whose
  // channels are 1, 136/255, 0 and 1.
  if (text.size() == 7) bits = bits << 8 | 0xff;
  const auto channel = [&](int shift) { return static_cast<float>(bits >> shift & 0xff) / 255; };
  return Color{channel(24), channel(16), channel(8), channel(0)};
}

}  // namespace

void ReadPlain(const ContentValue& value, bool& into) { into = value.AsBool(); }
void ReadPlain(const ContentValue& value, int& into) { into = value.AsInt(); }
void ReadPlain(const ContentValue& value, float& into) { into = value.AsFloat(); }
void ReadPlain(const ContentValue& value, std::string& into) { into = value.AsText(); }
void ReadPlain(const ContentValue& value, Vector2& into) { ReadVector(value, into); }
void ReadPlain(const ContentValue& value, Vector3& into) { ReadVector(value, into); }
void ReadPlain(const ContentValue& value, Vector4& into) { ReadVector(value, into); }
void ReadPlain(const ContentValue& value, Vector2Int& into) { ReadVector(value, into); }
void ReadPlain(const ContentValue& value, Vector3Int& into) { ReadVector(value, into); }
void ReadPlain(const ContentValue& value, Quaternion& into) { into = FromEuler(Read<Vector3>(value)); }

void ReadPlain(const ContentValue& value, Color& into) {
  // Testing for text first gives a number or a list the colour message too, not the one from
  // `AsText`.
  const std::optional<Color> color = value.IsText() ? ParseColor(value.AsText()) : std::nullopt;
  if (!color) value.Fail("expected a colour such as \"#ff8800\" or \"#ff880080\"");
  into = *color;
}

}  // namespace Detail

float ReadCoordinate(const ContentValue& value) { return Detail::ReadBounded<float>(value); }

}  // namespace Piecemeal
