// What a markup text comes to on the screen, for tests that check that it fits its box. Both
// functions need a running game, and the text's commands take effect in it.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/base/geometry.h"

struct TypedPage {
  std::string letters;  ///< Its glyphs in order, so without blanks.
  Rect extent;          ///< Around the glyphs' boxes, from where the typer was made.
};

/// Types the text through all its pauses, without running a frame. A page ends at {clear}; one
/// that shows nothing is left out.
std::vector<TypedPage> typed_pages(const std::string& markup);

/// Whether every page stays within `room` to the right of and below the typer. Give the markup
/// with its box's prefix: `EXPECT_TRUE(pages_fit("{scale 2}" + line, {544, 126}))`.
testing::AssertionResult pages_fit(const std::string& markup, Size room);
