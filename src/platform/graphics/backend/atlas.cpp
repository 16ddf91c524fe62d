/*
 * Copies pictures into texture pages and answers where each one landed. Atlas::add offers a
 * picture to the pages in turn, Page::reserve finds it a spot on a shelf, and a new page is opened
 * when none has room. Spots are never given back: the textures live until the atlas is destroyed.
 */
#include "platform/graphics/backend/atlas.h"

#include <algorithm>
#include <array>

#include "platform/graphics/backend/canvas.h"
#include "platform/graphics/backend/ink.h"

namespace {

constexpr int page_side = 2048;
/// A larger picture gets a page of just its size, since on a shared one it would leave wide gaps.
constexpr int largest_shared_area = 256 * 256;

/// A rectangle of a picture's pixels.
struct Part {
  const Picture& picture;
  int left;
  int top;
  Size size;

  const std::uint8_t* pixel(int x, int y) const { return picture.pixel(left + x, top + y); }
};

/// In the part's pixels.
Rect ink_of(const Part& part) {
  const auto is_clear = [&](int x, int y) { return part.pixel(x, y)[3] == 0; };
  Rect ink;
  for (int y = 0; y < part.size.height; ++y) {
    int left = 0;
    int right = part.size.width;
    while (left < right && is_clear(left, y)) ++left;
    while (left < right && is_clear(right - 1, y)) --right;
    // In a row that is clear throughout, `left` has met `right`, and the rectangle has no width.
    ink = around_both(ink, Rect::sized(left, y, right - left, 1));
  }
  return ink;
}

/// Puts the part's top-left pixel at (x, y) and repeats its outermost pixels all round, so that a
/// sample which strays over the edge never shows a neighbour.
void upload_with_margin(GLuint texture, int x, int y, const Part& part) {
  struct Band {
    int from, to, length;
  };
  // Each band says which pixels to copy and where to. A side of 4 gives pixel 0 to -1, pixels 0 to
  // 3 to their own places, and pixel 3 to 4. Rows times columns make nine uploads: the body, four
  // edges and four corners.
  const auto bands = [](int side) {
    return std::array<Band, 3>{{{0, -1, 1}, {0, 0, side}, {side - 1, side, 1}}};
  };
  glBindTexture(GL_TEXTURE_2D, texture);
  // A part may be narrower than its picture, so OpenGL must step by the picture's full width from
  // row to row.
  glPixelStorei(GL_UNPACK_ROW_LENGTH, part.picture.size.width);
  for (const Band rows : bands(part.size.height)) {
    for (const Band columns : bands(part.size.width)) {
      glTexSubImage2D(GL_TEXTURE_2D, 0, x + columns.to, y + rows.to, columns.length, rows.length,
                      GL_RGBA, GL_UNSIGNED_BYTE, part.pixel(columns.from, rows.from));
    }
  }
}

}  // namespace

// first_page needs a page to exist before any picture is added.
Atlas::Atlas() { add_page({page_side, page_side}); }

Atlas::~Atlas() {
  for (const Page& page : pages_) glDeleteTextures(1, &page.texture);
}

AtlasRegion Atlas::add(const Picture& picture, Size size, int left, int top) {
  const Part part{picture, left, top, size};
  // One texel of margin on each side.
  const Size padded{size.width + 2, size.height + 2};
  // One row more than the picture needs, for the white texel.
  const Size alone{padded.width, padded.height + 1};
  // The area alone is not enough: a strip 2047 wide and 10 high is small, but its margins make it
  // 2049 wide, too much for a shared page.
  const bool shares = size.width * size.height <= largest_shared_area &&
                      std::max(alone.width, alone.height) <= page_side;
  // A picture that does not share starts past the last page and so opens its own at once. The loop
  // ends because a new page has room: below the white texel's row, `alone` leaves exactly the
  // padded height.
  for (std::size_t index = shares ? 0 : pages_.size();; ++index) {
    if (index == pages_.size()) add_page(shares ? Size{page_side, page_side} : alone);
    Page& page = pages_[index];
    if (const auto spot = page.reserve(padded)) {
      const int x = spot->x + 1;
      const int y = spot->y + 1;
      upload_with_margin(page.texture, x, y, part);
      const auto uv_of = [&](Rect area) {
        const auto [across, down] = page.size;
        return Rect{(x + area.left) / across, (y + area.top) / down, (x + area.right) / across,
                    (y + area.bottom) / down};
      };
      return {page.texture, uv_of(Rect::sized(0, 0, size.width, size.height)), uv_of(ink_of(part))};
    }
  }
}

void Atlas::add_page(Size size) {
  // This shelf is one texel high and a padded picture at least two, so nothing else is ever put on
  // it.
  const Shelf white_texel{.next = {1, 0}, .height = 1};
  pages_.push_back({make_texture(size, GL_RGBA8), size, {white_texel}});
  constexpr std::uint32_t white = 0xFFFFFFFF;
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, &white);
}

std::optional<Atlas::Spot> Atlas::Page::reserve(Size wanted) {
  auto shelf = std::ranges::find_if(shelves, [&](const Shelf& candidate) {
    // A shelf 40 high takes heights from 20 to 40. Lower pictures would waste too much of the row.
    const bool snug = wanted.height <= candidate.height && candidate.height <= 2 * wanted.height;
    return snug && candidate.next.x + wanted.width <= size.width;
  });
  if (shelf == shelves.end()) {
    // New shelves open right below the last one. There is always a last one, as add_page starts
    // each page with the white texel's.
    const int top = shelves.back().next.y + shelves.back().height;
    if (wanted.width > size.width || top + wanted.height > size.height) return std::nullopt;
    // Growing the vector may move its shelves, so the iterator is taken anew from insert.
    shelf = shelves.insert(shelves.end(), {{0, top}, wanted.height});
  }
  const Spot spot = shelf->next;
  shelf->next.x += wanted.width;
  return spot;
}
