// The menu's texts, boxes and hearts, in the pixels of the screen.
#include <fmt/core.h>

#include "assets/fonts.h"
#include "core/inventory/inventory.h"
#include "core/markup_escape.h"
#include "core/player/player.h"
#include "frontend/windows/cursor.h"
#include "frontend/windows/frame.h"
#include "frontend/windows/overworld_menu.h"
#include "frontend/windows/stat_sheet.h"
#include "platform/graphics/draw.h"

namespace {

constexpr double panel_left = 188;
// In the order of Command: ITEM, STAT, CELL.
constexpr std::array<double, overworld_menu::command_count> panel_heights{362, 418, 270};
constexpr Vec2 first_line{232, 80};

double status_drop(bool is_low) { return is_low ? 270 : 0; }

Vec2 before_line(double line) { return {216, 98 + 32 * line}; }

std::string command_list() {
  // Grey tells that ITEM will not open. The colour is set back to white so that the commands after
  // it are not grey too.
  const std::string item =
      Item_GetNumber() > 0 ? "ITEM" : "{color_text `gray`}ITEM{color_text `white`}";
  // CELL is left out under the same condition by which read_command_keys shortens its count; the
  // two must agree.
  return "{space_y 1}" + item + "&STAT" + (Phone_GetNumber() > 0 ? "&CELL" : "");
}

std::string item_name(int line) { return Item_GetName(Item_Get(line)); }
std::string contact_name(int line) { return Phone_GetName(Phone_Get(line)); }

}  // namespace

std::array<Ref<text_typer>, 2> overworld_menu::write_side_texts() {
  // The name is escaped so that nothing in it is read as markup.
  return {_side_texts.add({46, 60 + status_drop(_top)}, escape_markup(Player_GetName()), _surface),
          _side_texts.add({84, 188}, command_list(), _surface)};
}

void overworld_menu::write_panel(int panel) {
  Labels& texts = _panel_texts[panel];
  if (panel == item_command) {
    texts.add(first_line, list_markup(Item_GetNumber(), item_name), _surface);
    texts.add({232, 360}, "USE", _surface);
    texts.add({328, 360}, "INFO", _surface);
    texts.add({442, 360}, "DROP", _surface);
  } else if (panel == stat_command) {
    texts.add({216, 84}, stat_sheet(), _surface);
    // An open panel ends at 188 + 2 * 176 = 540, and its black inside at 534, so long numbers stop
    // 4 pixels short of the edge.
    keep_left_of(530, texts.add({384, 240}, experience_sheet(), _surface));
  } else {
    texts.add(first_line, list_markup(Phone_GetNumber(), contact_name), _surface);
  }
}

void overworld_menu::draw_boxes(double panel_shift) const {
  draw_frame(Rect::sized(32 + slide(), 52 + status_drop(_top), 142, 110));
  draw_frame(Rect::sized(32 + slide(), 168, 142, 148));
  draw_status();
  // All the panels are drawn each time; a closed one has no width, and draw_frame skips it.
  for (int panel = 0; panel < command_count; ++panel) {
    draw_frame(
        Rect::sized(panel_left + panel_shift, 52, 2 * _show_width[panel], panel_heights[panel]));
  }
}

void overworld_menu::draw_status() const {
  // These lines are drawn directly rather than typed, so they show the current values on every
  // draw.
  Vec2 at{46 + slide(), 100 + status_drop(_top)};
  for (const std::string& line : {fmt::format("LV  {}", Player_GetLv()),
                                  fmt::format("HP  {:g}/{:g}", Player_GetHp(), Player_GetHpMax()),
                                  fmt::format("G   {}", Player_GetGold())}) {
    // The grey copy, one pixel down and to the right, goes first so that the main text covers it
    // as a shadow.
    draw::text(font_crypt_of_tomorrow, line, at + Vec2{1, 1},
               {.colors = all_corners(Color::grey), .scale_x = 2, .scale_y = 2});
    draw::text(font_crypt_of_tomorrow, line, at, {.scale_x = 2, .scale_y = 2});
    at.y += 18;
  }
}

void overworld_menu::draw_menu_heart(Vec2 at) const {
  draw_heart(at, is_classic() ? 0 : heart_pointing_right);
}

void overworld_menu::draw_command_heart(double shift) const {
  if (_menu == State::commands) draw_menu_heart({67 + shift, 205 + 36 * _choice_soul});
}

void overworld_menu::draw_panel_heart() const {
  if (_menu == State::items) draw_menu_heart(before_line(_choice_item_soul));
  // The stops give x = 217, 313 and 427, each 15 pixels left of USE, INFO and DROP at 232, 328 and
  // 442.
  if (_menu == State::operations) draw_menu_heart({2 * (97 + _choice_item_operate_soul), 377});
  if (_menu == State::phones) draw_menu_heart(before_line(_choice_phone_soul));
}

double overworld_menu::contents_edge() const {
  const double closed_edge = panel_left - frame_thickness;
  for (const double width : _show_width) {
    // Widths count double on the screen: a full panel gives 182 + 352 = 534, the inside of its
    // right edge. If one panel closes while another opens, the first with any width decides.
    if (width > 0) return closed_edge + 2 * width;
  }
  return closed_edge;
}
