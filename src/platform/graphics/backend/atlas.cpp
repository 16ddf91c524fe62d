#include "platform/graphics/backend/atlas.h"

#include <algorithm>

#include "platform/graphics/backend/canvas.h"
#include "platform/graphics/backend/ink.h"

namespace {

constexpr int page_side = 2048;
/// A larger picture gets a page of just its size, since on a shared one it would leave wide gaps.
constexpr int largest_shared_area = 256 * 256;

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

/// In pixels.
Rect ink_of(const Picture& picture) {
  const auto is_clear = [&](int x, int y) { return picture.pixel(x, y)[3] == 0; };
  Rect ink;
  for (int y = 0; y < picture.size.height; ++y) {
    int left = 0;
    int right = picture.size.width;
    while (left < right && is_clear(left, y)) ++left;
    while (left < right && is_clear(right - 1, y)) --right;
    ink = around_both(ink, Rect::sized(left, y, right - left, 1));
  }
  return ink;
}

void upload(GLuint texture, int x, int y, const Picture& picture) {
  glBindTexture(GL_TEXTURE_2D, texture);
  glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, picture.size.width, picture.size.height, GL_RGBA,
                  GL_UNSIGNED_BYTE, picture.rgba.data());
}

}  // namespace

Atlas::Atlas() { add_page({page_side, page_side}); }

Atlas::~Atlas() {
  for (const Page& page : pages_) glDeleteTextures(1, &page.texture);
}

AtlasRegion Atlas::add(const Picture& picture, Size size, int left, int top) {
  const Picture padded = with_margin(picture, size, left, top);
  // One row more than the picture needs, for the white texel.
  const Size alone{padded.size.width, padded.size.height + 1};
  const bool shares = size.width * size.height <= largest_shared_area &&
                      std::max(alone.width, alone.height) <= page_side;
  for (std::size_t index = shares ? 0 : pages_.size();; ++index) {
    if (index == pages_.size()) add_page(shares ? Size{page_side, page_side} : alone);
    Page& page = pages_[index];
    if (const auto spot = page.reserve(padded.size)) {
      upload(page.texture, spot->x, spot->y, padded);
      const auto uv_of = [&](Rect part) {
        const auto [across, down] = page.size;
        return Rect{(spot->x + part.left) / across, (spot->y + part.top) / down,
                    (spot->x + part.right) / across, (spot->y + part.bottom) / down};
      };
      return {page.texture, uv_of(Rect::sized(1, 1, size.width, size.height)),
              uv_of(ink_of(padded))};
    }
  }
}

void Atlas::add_page(Size size) {
  const Shelf white_texel{.next = {1, 0}, .height = 1};
  pages_.push_back({make_texture(size, GL_RGBA8), size, {white_texel}});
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
