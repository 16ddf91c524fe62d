/*
 * Drives a typer by hand to learn what a markup comes to, and compares the boxes of glyphs.
 * typed_pages makes a typer in the running game, types from stop to stop, measures its glyphs
 * after each step and destroys it at the end. pages_fit judges those extents against a room, while
 * texts_apart looks at the typers that are in the game already. Both rest on glyph_box, so scale
 * and sprite origin count in each check.
 */
#include "support/typed_pages.h"

#include <algorithm>

#include "platform/scene/instances.h"
#include "text/text_typer.h"

namespace {

/// Macros can lead a text round in a circle, a pause at a time.
constexpr int most_steps = 20000;

// Needs at least one glyph, since the extent starts from the front one and grows from there.
TypedPage page_of(const text_typer& typer) {
  TypedPage page{.extent = glyph_box(*typer._list_inst.front())};
  for (const auto& glyph : typer._list_inst) {
    const Rect box = glyph_box(*glyph);
    const Rect& so_far = page.extent;
    page.extent = {std::min(so_far.left, box.left), std::min(so_far.top, box.top),
                   std::max(so_far.right, box.right), std::max(so_far.bottom, box.bottom)};
    page.letters += glyph->text;
  }
  return page;
}

}  // namespace

Rect glyph_box(const text_single& glyph) {
  // A sprite is placed by its origin: with an origin of 8, 8 and a scale of 2 its box begins 16
  // left of and above the glyph's position.
  const Vec2 corner =
      glyph.sprite ? Vec2{-glyph.sprite->origin_x, -glyph.sprite->origin_y} : Vec2{};
  const double width = glyph.sprite ? glyph.sprite->width : text_width(glyph.font, glyph.text);
  const double height = glyph.sprite ? glyph.sprite->height : text_height(glyph.font, glyph.text);
  return Rect::sized(glyph.x + corner.x * glyph.scale_x, glyph.y + corner.y * glyph.scale_y,
                     width * glyph.scale_x, height * glyph.scale_y);
}

std::vector<TypedPage> typed_pages(const std::string& markup) {
  std::vector<TypedPage> pages;
  auto& typer = TextTyper_Add(0, 0, markup);
  Ref<text_single> first_of_page;
  for (int step = 0; step < most_steps && !typer.is_finished(); ++step) {
    // Lifting the pause and both waits lets type_now go on at once, where a player would confirm
    // or frames would pass.
    typer._paused = false;
    typer._sleep = typer._char_frame_remain = 0;
    typer.type_now();
    if (typer._list_inst.empty()) continue;
    // The reference turns empty when its glyph is destroyed, as {clear} does, and that marks the
    // start of a new page.
    if (!first_of_page) {
      first_of_page = typer._list_inst.front();
      pages.emplace_back();
    }
    pages.back() = page_of(typer);
  }
  typer.destroy();
  return pages;
}

testing::AssertionResult pages_fit(const std::string& markup, Size room) {
  for (const auto& [letters, extent] : typed_pages(markup)) {
    if (extent.right > room.width || extent.bottom > room.height) {
      return testing::AssertionFailure()
             << "the page \"" << letters << "\" takes " << extent.right << " x " << extent.bottom
             << " of " << room.width << " x " << room.height;
    }
  }
  return testing::AssertionSuccess();
}

testing::AssertionResult texts_apart(double gap) {
  struct Placed {
    const text_typer* typer;
    std::string letter;
    Rect box;
  };
  std::vector<Placed> glyphs;
  for (const text_typer& typer : all<text_typer>()) {
    for (const auto& glyph : typer._list_inst)
      glyphs.push_back({&typer, glyph->text, glyph_box(*glyph)});
  }
  for (const Placed& left : glyphs) {
    for (const Placed& right : glyphs) {
      const bool same_row = left.box.top < right.box.bottom && right.box.top < left.box.bottom;
      // Judges a pair from its left glyph, so the distance is negative when the boxes overlap.
      if (left.typer == right.typer || !same_row || left.box.left > right.box.left) continue;
      if (right.box.left - left.box.right < gap) {
        return testing::AssertionFailure()
               << "\"" << left.letter << "\" ends at " << left.box.right << " and \""
               << right.letter << "\" starts at " << right.box.left;
      }
    }
  }
  return testing::AssertionSuccess();
}
