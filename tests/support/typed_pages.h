// What a markup text comes to on the screen, for tests that check that it fits its box. These need
// a running game, and the text's commands take effect in it.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/base/geometry.h"
#include "text/text_single.h"

struct TypedPage {
  std::string letters;  ///< Its glyphs in order, so without blanks.
  Rect extent;          ///< Around the glyphs' boxes, from where the typer was made.
};

/// The box of the glyph's letter or picture, where it is now.
Rect glyph_box(const text_single& glyph);

/// Types the text through all its pauses, without running a frame. A page ends at {clear}; one
/// that shows nothing is left out.
std::vector<TypedPage> typed_pages(const std::string& markup);

/// Whether every page stays within `room` to the right of and below the typer. Give the markup
/// with its box's prefix: `EXPECT_TRUE(pages_fit("{scale 2}" + line, {544, 126}))`.
testing::AssertionResult pages_fit(const std::string& markup, Size room);

/// Whether the glyphs of different typers in the room stay at least `gap` apart where they share a
/// row.
testing::AssertionResult texts_apart(double gap);
