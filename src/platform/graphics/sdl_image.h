/*
 * Frees SDL surfaces automatically; one that shares a picture's pixels leaves those to the
 * picture.
 */
#pragma once

#include <SDL_surface.h>

#include <memory>

#include "platform/graphics/picture.h"

struct FreeSdlImage {
  void operator()(SDL_Surface* image) const { SDL_FreeSurface(image); }
};
using SdlImage = std::unique_ptr<SDL_Surface, FreeSdlImage>;

/// It shares the picture's pixels.
SdlImage as_sdl_image(const Picture& picture);
