// What stands inside a window is drawn off screen and shown through a strip, so that it appears as
// the window widens.
#pragma once

#include <string>

#include "core/screen/game_area.h"
#include "frontend/typer_group.h"
#include "platform/graphics/surface.h"

/// A sheet the size of the screen. Texts draw into it before the GUI layer is drawn.
class Contents {
 public:
  operator SurfaceId() const { return sheet_; }

  /// Shows what lies between two x, moved sideways by `shift`, and wipes the sheet.
  void show_strip(double left, double right, double shift = 0) const;

 private:
  Surface sheet_{game_size};
};

/// A window's texts, in white, each drawn onto a sheet.
class Labels : private TyperGroup {
 public:
  Labels();

  text_typer& add(Vec2 at, const std::string& markup, const Contents& sheet);
  using TyperGroup::clear;
  using TyperGroup::empty;
};

/// Moves a label left, as far as it takes to end at `edge`. For numbers, which can grow long.
void keep_left_of(double edge, text_typer& label);

/// The markup of a list: the names that `name_at` gives for 0 up to `count`, one a line.
template <class NameAt>
std::string list_markup(int count, NameAt name_at) {
  std::string markup;
  for (int line = 0; line < count; ++line) markup += name_at(line) + "&";
  return markup;
}
