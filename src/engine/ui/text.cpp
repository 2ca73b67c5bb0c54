/*
 * Decodes UTF-8, breaks it into lines and gives each character a pen position. `Characters`
 * measures the text once and keeps the result until a setter changes the text or font; `Typeset`
 * shrinks and places it for an area and keeps that too. `_lines` holds what `BreakLines` made
 * last, so it must be read before the next call.
 */
#include "engine/ui/text.h"

#include <bit>
#include <limits>

namespace Piecemeal {
namespace {

// In ems.
constexpr float kLineHeight = 1.2f;
constexpr float kTracking = 0.02f;
constexpr float kEndless = std::numeric_limits<float>::infinity();

/// Reads the character at `offset` and moves past it. A malformed byte reads as a question mark.
char32_t DecodeUtf8(std::string_view text, size_t& offset) {
  const auto lead = static_cast<uint8_t>(text[offset++]);
  const int length = std::countl_one(lead);
  if (length == 0) return lead;
  if (length == 1 || length > 4) return '?';
  // In hex, the bytes c3 a9 have length 2; the lead leaves 3, and 3 << 6 | 29 makes e9.
  char32_t code = lead & (0x7fu >> length);
  for (int i = 1; i < length; ++i) {
    // The offending byte is not consumed, so it is read next as the start of a character.
    if (offset == text.size() || (text[offset] & 0xc0) != 0x80) return '?';
    code = code << 6 | (static_cast<uint8_t>(text[offset++]) & 0x3fu);
  }
  return code;
}

}  // namespace

void Text::Describe(Type<Text>& type) {
  type.Base<Graphic>()
      .Field("text", &Text::_text)
      .Field("font", &Text::_font)
      .Field("size", &Text::size, 0, 10'000)
      .Field("align", &Text::align)
      .Field("wrap", &Text::wrap)
      .Field("outline", &Text::outline, 0, 0.2f)
      .Field("shadow", &Text::shadow, 0, 1)
      .Field("outlineColor", &Text::outlineColor)
      .Operation(
          "SetText", +[](Text& self, std::string text) { self.SetText(text); });
}

void Text::SetText(std::string_view text) {
  if (text == _text) return;
  _text = text;
  _measured = false;
}

void Text::SetFont(Ref<Font> font) {
  _font = font;
  _measured = false;
}

int Text::CharacterCount() const { return static_cast<int>(Characters().size()); }

int Text::RevealedCount() const { return Clamp(_revealed.value_or(CharacterCount()), 0, CharacterCount()); }

std::string_view Text::RevealedText() const {
  // Must come first, as it fills `_characters`. The offset of the first hidden character is the
  // length in bytes.
  const auto count = static_cast<size_t>(RevealedCount());
  return std::string_view(_text).substr(
      0, count < _characters.size() ? _characters[count].offset : _text.size());
}

const std::vector<Text::Character>& Text::Characters() const {
  if (_measured) return _characters;
  _characters.clear();
  for (size_t offset = 0; offset < _text.size();) {
    const size_t start = offset;
    _characters.push_back({DecodeUtf8(_text, offset), 0, start});
  }
  const Font& font = *GetFont();
  for (size_t i = 0; i < _characters.size(); ++i) {
    const char32_t next = i + 1 < _characters.size() ? _characters[i + 1].code : U' ';
    _characters[i].advance = font.Advance(_characters[i].code, next) + kTracking;
  }
  _naturalEms = BreakLines(kEndless);
  // The stored settings include neither text nor font, so a new measurement has to clear them.
  _typesetWith.reset();
  _measured = true;
  return _characters;
}

Vector2 Text::BreakLines(float widest) const {
  _lines.clear();
  std::optional<Line> upToBlank;
  float width = 0;
  for (size_t i = 0; i < _characters.size(); ++i) {
    const Character& character = _characters[i];
    // The blank stays in the line, but its width is not counted.
    if (character.code == ' ') upToBlank = Line{i + 1, width};
    if (character.code == '\n') {
      _lines.push_back({i + 1, width});
    } else if (width += character.advance; width > widest && upToBlank) {
      _lines.push_back(*upToBlank);
      // Goes back to just after the blank. With advances of 1 and a limit of 3.5, "aa bb"
      // overflows at the first b and gives two lines of width 2. A word with no blank before it is
      // not split.
      i = upToBlank->end - 1;
    } else {
      continue;
    }
    upToBlank.reset();
    width = 0;
  }
  // Added even when empty, so there is always a line to take the maximum of.
  _lines.push_back({_characters.size(), width});
  return {std::ranges::max(_lines, {}, &Line::width).width,
          1 + static_cast<float>(_lines.size() - 1) * kLineHeight};
}

Vector2 Text::NaturalSize() const {
  return Characters().empty() ? Vector2(0) : (_naturalEms + 2 * outline) * size;
}

float Text::FitSize(const Vector2& area) const {
  constexpr int kMostTries = 40;
  constexpr float kShrinkStep = 0.94f;
  float tried = size;
  for (int tries = 1;; ++tries, tried *= kShrinkStep) {
    const Vector2 block = BreakLines(wrap ? area.x / tried - 2 * outline : kEndless) + 2 * outline;
    // At size 32, a block of 10 ems by 1 in an area of 200 by 50 fits at 20.
    const float fitting = std::min({tried, area.x / block.x, area.y / block.y});
    // A smaller size may break the lines better, so wrapped text shrinks by steps.
    if (!wrap || fitting >= tried * kShrinkStep || tries == kMostTries) return fitting;
  }
}

const Typesetting& Text::Typeset(const Vector2& area) const {
  const std::vector<Character>& characters = Characters();
  const Settings settings{area, align.share, size, outline, wrap};
  // Stores the new settings while comparing the old. `Characters` has to run before this, as it
  // may clear them.
  if (std::exchange(_typesetWith, settings) == settings) return _typesetting;

  const float em = _typesetting.size = FitSize(area);
  const Vector2 room = area - 2 * outline * em;
  const float height = (1 + static_cast<float>(_lines.size() - 1) * kLineHeight) * em;
  // Capitals and digits stand in the middle of their line.
  float baseline = align.In(room - height).y + height / 2 - (1 + GetFont()->CapitalHeight()) / 2 * em;
  _typesetting.glyphs.clear();
  for (const Line& line : _lines) {
    // The tracking after the last character is blank, so half of it shifts the line right to
    // centre what shows.
    float pen = align.In(room - line.width * em).x + (kTracking - line.width) * em / 2;
    // The glyph count doubles as the character index, so blanks and line feeds need a glyph too.
    for (size_t i = _typesetting.glyphs.size(); i < line.end; ++i) {
      _typesetting.glyphs.push_back({characters[i].code, {pen, baseline}});
      pen += characters[i].advance * em;
    }
    baseline -= kLineHeight * em;
  }
  return _typesetting;
}

}  // namespace Piecemeal
