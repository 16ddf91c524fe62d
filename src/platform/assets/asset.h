// What the asset build knows about each picture, sound, font and shader. The build turns the lists
// in assets/ into one typed constant each (`spr_bone`, `snd_hurt`), so a missing asset is a compile
// error.
#pragma once

#include <span>
#include <string_view>

/// A handle to one asset, or to none when default-constructed.
template <class Info>
class Asset {
 public:
  constexpr Asset() = default;
  constexpr explicit Asset(const Info* info) : info_(info) {}

  constexpr const Info* operator->() const { return info_; }
  constexpr explicit operator bool() const { return info_ != nullptr; }
  constexpr bool operator==(const Asset&) const = default;

 private:
  const Info* info_ = nullptr;
};

enum class MaskShape { box, ellipse };

/// The part of a frame that collides, in pixels from the frame's top-left corner. The right and
/// bottom edges lie just outside it.
struct Mask {
  MaskShape shape = MaskShape::box;
  double left = 0;
  double top = 0;
  double right = 0;
  double bottom = 0;
};

struct SpriteInfo {
  std::string_view name;
  int index = 0;          ///< Its place in the catalog.
  std::string_view file;  ///< Relative to the data folder: a sheet of cells, row by row.
  int width = 0;
  int height = 0;
  std::span<const int> cells;  ///< For each frame, the cell of the sheet that shows it.
  double origin_x = 0;
  double origin_y = 0;
  Mask mask;
  int cap = 0;       ///< Width of the left and right ends that keep their size when stretched.
  double speed = 1;  ///< Frames advanced per step at an `image_speed` of 1.

  constexpr int frames() const { return static_cast<int>(cells.size()); }
};

struct SoundInfo {
  std::string_view name;
  int index = 0;
  std::string_view file;
  bool streamed = false;  ///< Music (Ogg Vorbis) is streamed; effects (WAV) are loaded whole.
};

struct FontInfo {
  std::string_view name;
  int index = 0;
  std::string_view file;
  int pixel_size = 0;
  int line_height = 0;
  int baseline = 0;                    ///< Distance from the top of a line down to the baseline.
  int tracking = 0;                    ///< Added to every glyph's advance.
  const FontInfo* fallback = nullptr;  ///< Supplies the glyphs that this font lacks.
};

struct ShaderInfo {
  std::string_view name;
  int index = 0;
  std::string_view file;  ///< A GLSL 3.30 fragment shader.
};

using Sprite = Asset<SpriteInfo>;
using Sound = Asset<SoundInfo>;
using Font = Asset<FontInfo>;
using Shader = Asset<ShaderInfo>;

/// Every asset of a program, each kind in the order of its `index`.
struct AssetCatalog {
  std::span<const Sprite> sprites;
  std::span<const Sound> sounds;
  std::span<const Font> fonts;
  std::span<const Shader> shaders;
};

/// The asset of that name, or none.
template <class Info>
constexpr Asset<Info> find_asset(std::span<const Asset<Info>> assets, std::string_view name) {
  for (const Asset<Info> asset : assets) {
    if (asset->name == name) return asset;
  }
  return {};
}
