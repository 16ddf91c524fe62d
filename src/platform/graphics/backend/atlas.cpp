#include "platform/graphics/backend/atlas.h"

#include <algorithm>

#include "platform/graphics/backend/canvas.h"

namespace {

constexpr int page_side = 2048;
/// Larger pictures get pages apart, which leaves the first page to glyphs and small sprites.
constexpr int small_area = 128 * 128;

/// The part with its outermost pixels repeated all round, so that a sample which strays over the
/// edge never shows a neighbour.
Picture with_margin(const Picture& picture, Size size, int left, int top) {
  constexpr int step = Picture::bytes_per_pixel;
  Picture padded = Picture::blank({size.width + 2, size.height + 2});
  for (int y = 0; y < padded.size.height; ++y) {
    const std::uint8_t* row = picture.pixel(left, top + std::clamp(y - 1, 0, size.height - 1));
    const std::uint8_t* row_end = row + size.width * step;
    std::uint8_t* out = std::copy_n(row, step, padded.pixel(0, y));
    out = std::copy(row, row_end, out);
    std::copy(row_end - step, row_end, out);
  }
  return padded;
}

void upload(GLuint texture, int x, int y, const Picture& picture) {
  glBindTexture(GL_TEXTURE_2D, texture);
  glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, picture.size.width, picture.size.height, GL_RGBA,
                  GL_UNSIGNED_BYTE, picture.rgba.data());
}

}  // namespace

Atlas::Atlas() { add_page({page_side, page_side}, false); }

Atlas::~Atlas() {
  for (const Page& page : pages_) glDeleteTextures(1, &page.texture);
}

AtlasRegion Atlas::add(const Picture& picture, Size size, int left, int top) {
  const Picture padded = with_margin(picture, size, left, top);
  const bool large = size.width * size.height > small_area;
  for (std::size_t index = 0;; ++index) {
    if (index == pages_.size()) {
      // One row more than the picture needs, for the white texel.
      add_page(
          {std::max(page_side, padded.size.width), std::max(page_side, padded.size.height + 1)},
          large);
    }
    Page& page = pages_[index];
    if (page.for_large != large) continue;
    if (const auto spot = page.reserve(padded.size)) {
      upload(page.texture, spot->x, spot->y, padded);
      const double across = page.size.width;
      const double down = page.size.height;
      return {page.texture, Rect::sized((spot->x + 1) / across, (spot->y + 1) / down,
                                        size.width / across, size.height / down)};
    }
  }
}

void Atlas::add_page(Size size, bool for_large) {
  const Shelf white_texel{.next = {1, 0}, .height = 1};
  pages_.push_back({make_texture(size, GL_RGBA8), size, for_large, {white_texel}});
  upload(pages_.back().texture, 0, 0, Picture{{1, 1}, {255, 255, 255, 255}});
}

std::optional<Atlas::Spot> Atlas::Page::reserve(Size wanted) {
  auto shelf = std::ranges::find_if(shelves, [&](const Shelf& candidate) {
    const bool snug = wanted.height <= candidate.height && candidate.height <= 2 * wanted.height;
    return snug && candidate.next.x + wanted.width <= size.width;
  });
  if (shelf == shelves.end()) {
    const int top = shelves.back().next.y + shelves.back().height;
    if (wanted.width > size.width || top + wanted.height > size.height) return std::nullopt;
    shelf = shelves.insert(shelves.end(), {{0, top}, wanted.height});
  }
  const Spot spot = shelf->next;
  shelf->next.x += wanted.width;
  return spot;
}
