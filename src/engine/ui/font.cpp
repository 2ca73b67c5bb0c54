/*
 * Measures and renders the glyphs of a font file with FreeType. Sizes come out in ems and shapes
 * as distance fields. A Face is opened at first need, and once RenderAhead() has been called, a
 * Stock fills in the background with the common characters; Render() takes from there what is
 * ready and makes the rest on the spot.
 */
#include "engine/ui/font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_MODULE_H

#include <map>
#include <mutex>
#include <optional>
#include <thread>

#include "engine/core/errors.h"
#include "engine/core/per_run.h"
#include "engine/scene/assets.h"

namespace Piecemeal {

struct Font::Face {
  explicit Face(const std::filesystem::path& source) : file(source) {
    if (FT_Init_FreeType(&library) != 0) throw Error("The font library cannot start");
    if (FT_New_Face(library, file.c_str(), 0, &face) != 0 || !FT_IS_SCALABLE(face)) {
      // The destructor does not run when the constructor throws, so the library is freed here;
      // that closes an open face too.
      FT_Done_FreeType(library);
      throw ContentError(file.string() + " is not a scalable font");
    }
    const FT_Int spread = GlyphField::kSpread;
    // The painter derives its slope from the same kSpread, so the two must agree. This module
    // makes fields from bitmaps.
    FT_Property_Set(library, "bsdf", "spread", &spread);
    FT_Set_Pixel_Sizes(face, 0, GlyphField::kPixelsPerEm);
    // Unscaled, so in font units, as ToEms() expects; if the glyph cannot be loaded, the default
    // stays.
    if (FT_Load_Char(face, 'H', FT_LOAD_NO_SCALE) == 0) capitalHeight = ToEms(face->glyph->metrics.height);
  }
  Face(const Face&) = delete;
  Face& operator=(const Face&) = delete;
  ~Face() { FT_Done_FreeType(library); }

  float ToEms(FT_Pos units) const { return static_cast<float>(units) / face->units_per_EM; }
  GlyphField Render(char32_t character) const;

  std::filesystem::path file;
  FT_Library library = nullptr;
  FT_Face face = nullptr;
  float capitalHeight = 0.7f;
};

/// Renders the printable ASCII characters on a thread of its own, with a face of its own.
struct Font::Stock {
  // A second Face with its own library, as FreeType objects must not be used by two threads at
  // once.
  explicit Stock(const std::filesystem::path& file)
      : face(file), worker([this](const std::stop_token& stop) { Fill(stop); }) {}

  void Fill(const std::stop_token& stop) {
    for (char32_t character = '!'; character <= '~' && !stop.stop_requested(); ++character) {
      // Rendered outside the lock, so that Find() waits for no more than the move into the map.
      GlyphField field = face.Render(character);
      const std::scoped_lock lock(mutex);
      fields[character] = std::move(field);
    }
  }

  std::optional<GlyphField> Find(char32_t character) {
    const std::scoped_lock lock(mutex);
    const auto found = fields.find(character);
    return found == fields.end() ? std::nullopt : std::optional(found->second);
  }

  Face face;
  std::mutex mutex;
  std::map<char32_t, GlyphField> fields;
  std::jthread worker;  // Last, so that it ends before what it uses.
};

Ref<Font> Font::Default() {
  struct Holder {
    Ref<Font> font = Assets::Create<Font>("Default");
  };
  return PerRun<Holder>().font;
}

Font::Font() = default;
Font::~Font() = default;

void Font::LoadFile(const std::filesystem::path& file) { _face = std::make_unique<Face>(file); }

Font::Face& Font::GetFace() const {
  if (!_face) _face = std::make_unique<Face>(PIECEMEAL_FONT);
  return *_face;
}

float Font::Advance(char32_t character, char32_t next) const {
  FT_Face face = GetFace().face;
  const FT_UInt glyph = FT_Get_Char_Index(face, character);
  FT_Fixed advance = 0;
  FT_Get_Advance(face, glyph, FT_LOAD_NO_SCALE, &advance);
  FT_Vector kerning{};
  FT_Get_Kerning(face, glyph, FT_Get_Char_Index(face, next), FT_KERNING_UNSCALED, &kerning);
  // With 1000 units to an em, an advance of 600 and kerning of -50 give 0.55.
  return _face->ToEms(advance + kerning.x);
}

float Font::CapitalHeight() const { return GetFace().capitalHeight; }

void Font::RenderAhead() const {
  if (!_stock) _stock = std::make_unique<Stock>(GetFace().file);
}

GlyphField Font::Render(char32_t character) const {
  std::optional<GlyphField> ready = _stock ? _stock->Find(character) : std::nullopt;
  return ready ? std::move(*ready) : GetFace().Render(character);
}

GlyphField Font::Face::Render(char32_t character) const {
  // By way of a bitmap: straight from the outline is slower, and goes wrong where contours overlap.
  if (FT_Load_Char(face, character, FT_LOAD_RENDER | FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) return {};
  // Refers to the glyph slot, so after FT_Render_Glyph() it holds the distance field, with its
  // larger size and offsets.
  const FT_Bitmap& bitmap = face->glyph->bitmap;
  if (bitmap.rows == 0 || bitmap.width == 0 || FT_Render_Glyph(face->glyph, FT_RENDER_MODE_SDF) != 0)
    return {};

  GlyphField field{{bitmap.width, bitmap.rows}, {face->glyph->bitmap_left, face->glyph->bitmap_top}, {}};
  for (int row = 0; row < field.size.y; ++row) {
    // Rows may be padded, so they are found by pitch and copied without the padding.
    const uint8_t* start = bitmap.buffer + static_cast<ptrdiff_t>(row) * bitmap.pitch;
    field.distances.insert(field.distances.end(), start, start + bitmap.width);
  }
  return field;
}

}  // namespace Piecemeal
