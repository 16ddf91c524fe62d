/*
 * Joins the shared prefix to each text, completes it at once and keeps a reference, through which
 * clear destroys it.
 */
#include "frontend/typer_group.h"

#include <string>

text_typer& TyperGroup::add(Vec2 at, std::string_view markup) {
  text_typer& typer = TextTyper_Add(at.x, at.y, std::string(prefix_).append(markup));
  typer.type_now();
  typers_.emplace_back(typer);
  return typer;
}

void TyperGroup::clear() {
  for (const auto& typer : typers_) typer.destroy();
  typers_.clear();
}
