#pragma once

#include <optional>
#include <span>
#include <unordered_map>

#include "platform/assets/asset.h"
#include "platform/graphics/backend/atlas.h"
#include "platform/graphics/backend/data_folder.h"

struct FT_LibraryRec_;
struct FT_FaceRec_;

inline constexpr char32_t replacement_character = U'\uFFFD';

struct Glyph {
  int advance = 0;
  Rect box;           ///< Of its picture, from the pen's place at the top of the line.
  AtlasRegion image;  ///< On no page for a blank glyph, or without video.
};

/// Reads fonts and glyphs when they are first needed, and keeps them.
class Fonts {
 public:
  /// `atlas` is null without video.
  Fonts(DataFolder data, Atlas* atlas);
  Fonts(const Fonts&) = delete;
  ~Fonts();

  /// Opens them now, so that no frame waits for a file. Throws StartupError for a damaged one.
  void open(std::span<const Font> fonts);
  /// From the font or its fallbacks; U+FFFD where all lack it.
  const Glyph& glyph(Font font, char32_t letter);

 private:
  struct OpenFont {
    FT_FaceRec_* face = nullptr;
    std::unordered_map<char32_t, Glyph> glyphs;
  };

  OpenFont& open(const FontInfo& font);
  std::optional<Glyph> load(const FontInfo& font, char32_t letter);

  DataFolder data_;
  Atlas* atlas_;
  FT_LibraryRec_* library_ = nullptr;
  std::unordered_map<const FontInfo*, OpenFont> fonts_;
};
