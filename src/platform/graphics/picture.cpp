/*
 * Converts between pixels in memory and PNG files by wrapping the picture's own bytes in an SDL
 * surface, so loading writes straight into them.
 */
#include "platform/graphics/picture.h"

#include <SDL_image.h>

#include "platform/graphics/sdl_image.h"

// SDL asks for writable pixels even where it only reads. The picture must outlive the result, with
// its bytes not reallocated.
SdlImage as_sdl_image(const Picture& picture) {
  const auto [width, height] = picture.size;
  return SdlImage(SDL_CreateRGBSurfaceWithFormatFrom(
      const_cast<std::uint8_t*>(picture.rgba.data()), width, height, 8 * Picture::bytes_per_pixel,
      width * Picture::bytes_per_pixel, SDL_PIXELFORMAT_RGBA32));
}

Picture Picture::blank(Size size) {
  Picture picture{size};
  // The offset of the row past the end is the size in bytes: 3 by 2 pixels take 24.
  picture.rgba.resize(picture.offset(0, size.height));
  return picture;
}

Picture Picture::load_png(const std::string& path) {
  const SdlImage image(IMG_Load(path.c_str()));
  if (!image) return {};
  Picture picture = blank({image->w, image->h});
  // Without this, SDL would blend the image over the blank picture rather than copy its alpha.
  SDL_SetSurfaceBlendMode(image.get(), SDL_BLENDMODE_NONE);
  if (SDL_BlitSurface(image.get(), nullptr, as_sdl_image(picture).get(), nullptr) != 0) return {};
  return picture;
}

bool Picture::save_png(const std::string& path) const {
  if (rgba.empty()) return false;
  const SdlImage image = as_sdl_image(*this);
  return image && IMG_SavePNG(image.get(), path.c_str()) == 0;
}

Color Picture::color_at(int x, int y) const {
  if (!contains(x, y)) return Color::black;
  const std::uint8_t* bytes = pixel(x, y);
  return rgb(bytes[0], bytes[1], bytes[2]);
}

int Picture::alpha_at(int x, int y) const { return contains(x, y) ? pixel(x, y)[3] : 0; }
