#pragma once

#include <epoxy/gl.h>

#include <optional>
#include <vector>

#include "platform/base/geometry.h"
#include "platform/graphics/picture.h"

/// A picture's place in the atlas.
struct AtlasRegion {
  GLuint page = 0;
  Rect uv;
  Rect ink;  ///< The part of `uv` outside which all is transparent.
};

/// Packs pictures into a few large textures, so that drawing one after another is a single batch.
/// The texel at (0, 0) of every page is white, so plain shapes join whichever batch is open.
class Atlas {
 public:
  Atlas();
  Atlas(const Atlas&) = delete;
  ~Atlas();

  /// Adds the part of `picture` that is `size` large and starts at its pixel (left, top).
  AtlasRegion add(const Picture& picture, Size size, int left = 0, int top = 0);
  GLuint first_page() const { return pages_.front().texture; }

 private:
  struct Spot {
    int x = 0;
    int y = 0;
  };
  /// A row that is filled from left to right.
  struct Shelf {
    Spot next;
    int height = 0;
  };
  struct Page {
    GLuint texture = 0;
    Size size;
    std::vector<Shelf> shelves;

    std::optional<Spot> reserve(Size wanted);
  };

  void add_page(Size size);

  std::vector<Page> pages_;
};
