#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/font.h"
#include "engine/ui/rect.h"
#include "engine/ui/ui_element.h"

namespace Piecemeal {

/// A text as it is set in a rectangle.
struct Typesetting {
  struct Glyph {
    char32_t character;
    Vector2 pen;  ///< From the rectangle's middle.
  };

  float size = 0;             ///< Units to the em, after shrinking.
  std::vector<Glyph> glyphs;  ///< One for each character, blanks too.
};

/// Shows UTF-8 text, which shrinks as far as it must to fit its rectangle.
class Text : public Graphic {
 public:
  static void Describe(Type<Text>& type);

  float size = 32;  ///< Units to the em.
  Anchor align;
  bool wrap = false;  ///< Breaks lines between words; a line feed always breaks.
  float outline = 0;  ///< Its width in ems, up to 0.2.
  float shadow = 0;   ///< How far it falls, in ems.
  Color outlineColor = kInk;

  const std::string& GetText() const { return _text; }
  /// Costs nothing when the text is the same.
  void SetText(std::string_view text);
  int CharacterCount() const;
  bool IsBlank() const override { return _text.empty(); }

  Ref<Font> GetFont() const { return _font ? _font : Font::Default(); }
  /// An empty one stands for the default font.
  void SetFont(Ref<Font> font);

  /// Shows only the first characters, in the places they have in the whole text; none shows all.
  void SetRevealed(std::optional<int> characters) { _revealed = characters; }
  int RevealedCount() const;
  std::string_view RevealedText() const;

  /// The room that it takes when it neither wraps nor shrinks.
  Vector2 NaturalSize() const;
  /// Worked out again only after a change.
  const Typesetting& Typeset(const Vector2& area) const;

 private:
  struct Character {
    char32_t code;
    float advance;  ///< Ems.
    size_t offset;  ///< In the text's bytes.
  };
  struct Line {
    size_t end;   ///< The index after its last character.
    float width;  ///< Ems.
  };
  struct Settings {
    Vector2 area, align;
    float size, outline;
    bool wrap;

    bool operator==(const Settings&) const = default;
  };

  const std::vector<Character>& Characters() const;
  /// Fills `_lines`, and gives the size of the block in ems.
  Vector2 BreakLines(float widest) const;
  float FitSize(const Vector2& area) const;

  std::string _text;
  Ref<Font> _font;
  std::optional<int> _revealed;

  mutable bool _measured = false;
  mutable std::vector<Character> _characters;
  mutable Vector2 _naturalEms{0};
  mutable std::vector<Line> _lines;
  mutable std::optional<Settings> _typesetWith;
  mutable Typesetting _typesetting;
};

}  // namespace Piecemeal
