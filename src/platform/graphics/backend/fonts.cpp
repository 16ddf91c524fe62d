/*
 * Finds glyphs through two caches: the open face for each FontInfo address, and under it the
 * glyphs rendered so far. A miss in glyph() tries the font and then its fallbacks, renders the
 * letter with FreeType and packs its picture into the atlas. The result is kept with the font that
 * asked, even when a fallback supplied it.
 */
#include "platform/graphics/backend/fonts.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <utility>

namespace {

constexpr int freetype_units_per_pixel = 64;

/// White, with the bitmap's set bits opaque.
Picture picture_of(const FT_Bitmap& bitmap) {
  Picture picture = Picture::blank({static_cast<int>(bitmap.width), static_cast<int>(bitmap.rows)});
  for (int y = 0; y < picture.size.height; ++y) {
    const unsigned char* bits = bitmap.buffer + y * bitmap.pitch;
    for (int x = 0; x < picture.size.width; ++x) {
      // Eight pixels share a byte, the leftmost in the high bit: x = 10 tests 0x80 >> 2 = 0x20 in
      // byte 1.
      if (bits[x / 8] & 0x80 >> x % 8) {
        std::fill_n(picture.pixel(x, y), Picture::bytes_per_pixel, 255);
      }
    }
  }
  return picture;
}

/// Null where the face lacks the letter. Good until the face's next glyph is rendered.
FT_GlyphSlot render(FT_Face face, char32_t letter) {
  const FT_UInt index = FT_Get_Char_Index(face, letter);
  if (index == 0 || FT_Load_Glyph(face, index, FT_LOAD_RENDER | FT_LOAD_TARGET_MONO) != 0) {
    return nullptr;
  }
  return face->glyph;
}

}  // namespace

Fonts::Fonts(DataFolder data, Atlas* atlas) : data_(std::move(data)), atlas_(atlas) {
  if (FT_Init_FreeType(&library_) != 0) throw StartupError("FreeType could not be started.");
}

// This also closes the faces opened from the library, so the entries of fonts_ need no cleanup of
// their own.
Fonts::~Fonts() { FT_Done_FreeType(library_); }

void Fonts::open(std::span<const Font> fonts) {
  for (const Font font : fonts) open(*font.operator->());
}

const Glyph& Fonts::glyph(Font font, char32_t letter) {
  const FontInfo& info = *font.operator->();
  // The reference stays good while load() opens fallbacks and grows fonts_, because an
  // unordered_map does not move its elements when it rehashes.
  const auto [known, is_new] = open(info).glyphs.try_emplace(letter);
  if (is_new) {
    std::optional<Glyph> loaded = load(info, letter);
    if (!loaded) loaded = load(info, replacement_character);
    // If even the replacement is lacking, a blank of no width is kept, so the search is not
    // repeated.
    known->second = loaded.value_or(Glyph{});
  }
  return known->second;
}

Fonts::OpenFont& Fonts::open(const FontInfo& font) {
  OpenFont& opened = fonts_[&font];
  if (opened.face) return opened;
  if (FT_New_Face(library_, data_.find(font.file).c_str(), 0, &opened.face) != 0) {
    throw data_.damaged(font.file, "it is not a font");
  }
  if (FT_Set_Pixel_Sizes(opened.face, 0, font.pixel_size) != 0) {
    throw data_.damaged(font.file, "it lacks the size " + std::to_string(font.pixel_size));
  }
  return opened;
}

std::optional<Glyph> Fonts::load(const FontInfo& font, char32_t letter) {
  FT_GlyphSlot slot = nullptr;
  for (const FontInfo* source = &font; source && !slot; source = source->fallback) {
    slot = render(open(*source).face, letter);
  }
  if (!slot) return std::nullopt;

  // A borrowed glyph stands on the baseline of the font that asked for it.
  const FT_Bitmap& bitmap = slot->bitmap;
  // FreeType's advance is in 64ths of a pixel: 640 gives 10, plus the tracking. With a baseline of
  // 12 and a bitmap_top of 9, the box starts 3 pixels below the top of the line.
  Glyph glyph{
      .advance = static_cast<int>(slot->advance.x / freetype_units_per_pixel) + font.tracking,
      .box = Rect::sized(slot->bitmap_left, font.baseline - slot->bitmap_top, bitmap.width,
                         bitmap.rows)};
  if (atlas_ && bitmap.pixel_mode == FT_PIXEL_MODE_MONO && bitmap.width > 0 && bitmap.rows > 0) {
    const Picture picture = picture_of(bitmap);
    glyph.image = atlas_->add(picture, picture.size);
  }
  return glyph;
}
