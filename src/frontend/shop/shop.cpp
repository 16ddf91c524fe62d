/*
 * Runs the shop's screen as a set of states, with `on_step` handing each step to the current one.
 * The intro leads to the menu, the menu to buying, selling, talking or the farewell, and the first
 * three lead back to the menu. The farewell fades out and sets the alarm that ends the visit.
 * Through all of them `_pre_index` is the row really selected, while `_index` is the drawn
 * position that glides after it, so logic reads the first and drawing the second.
 */
#include "frontend/shop/shop.h"

#include <utility>

#include "core/flags/flags.h"
#include "core/input/actions.h"
#include "core/inventory/inventory.h"
#include "core/music/music.h"
#include "core/screen/camera.h"
#include "core/screen/fader.h"
#include "frontend/shop/shop_dialog_typer.h"
#include "frontend/shop/shop_registry.h"
#include "frontend/shop/shop_ui_deeperpart.h"
#include "frontend/windows/cursor.h"
#include "frontend/windows/frame.h"
#include "platform/scene/instances.h"

DEFINE_CLASS(shop, _state, _choice_state, _dialog, buy_info_inst_y, _pre_index, _index, _indexy,
             _pre_index_buy, _index_buy, _pre_index_sell, _index_sell);

using namespace shop_layout;

namespace {

constexpr int fade_frames = 50;

// `Shop_Start` leaves the number in this flag before it changes rooms.
int shop_number() { return Flag_GetInt(TempFlag::shop); }

/// The base class stands in for a class that is missing or of another family.
template <class Base>
Base& create_kind_of(ClassRef kind, Vec2 at = {}, double depth = 0) {
  // The `is_a` test is what makes the cast below valid, whatever class the shop's record names.
  const bool fits = kind && kind->is_a(Base::info);
  return static_cast<Base&>(create(fits ? *kind : Base::info, at.x, at.y, depth));
}

}  // namespace

void shop::on_create() {
  depth = 97;
  // The keeper comes first, because its `on_create` fills the `shop_item` list that the loop
  // reads. An invalid entry leaves its `_item` slot empty.
  _host = create_kind_of<shop_host>(Shop_GetHost(shop_number()), {160, 120}, -100);
  for (int ware = 0; ware < ware_count; ++ware) {
    if (Item_IsValid(_host->shop_item[ware]))
      _item[ware] = create_kind_of<item>(_host->shop_item[ware]);
  }
  _background = Shop_GetBackground(shop_number());
  // Comes last, when the keeper and the wares exist, since the intro may move straight on to the
  // menu.
  Shop_CallEvent(ShopState::intro);
}

void shop::on_room_start() {
  BGM_Play(room_music_slot, Shop_GetBGM(shop_number()));
  create<shop_ui_deeperpart>();
  auto& view = the<camera>();
  // The centre of the 320 by 240 layout; the halved view shows it at twice its size.
  view.move_to({160, 120});
  view.scale_x = view.scale_y = 0.5;
}

void shop::on_alarm(int /*leave*/) { Shop_End(); }

void shop::on_step() {
  switch (_state) {
    case ShopState::intro:
      if (line_has_closed()) Shop_GoState(ShopState::menu);
      return;
    case ShopState::menu: return step_menu();
    case ShopState::buy: return step_buy();
    case ShopState::sell: return step_sell();
    case ShopState::talk: return step_talk();
    case ShopState::farewell:
      if (speak(_host->exit_text)) fade_out();
      return;
    case ShopState::leaving: return;
  }
}

bool shop::steer_round(int count) {
  const int move = Input_IsPressed(InputAction::up)     ? -1
                   : Input_IsPressed(InputAction::down) ? 1
                                                        : 0;
  // Adding `count` keeps the remainder from going negative: up from row 0 of 4 gives (0 - 1 + 4) %
  // 4 = 3.
  _pre_index = (_pre_index + move + count) % count;
  return move != 0;
}

// True for a single call after the line is gone, because the exchange clears `_dialog`. While a
// typer lives the exchange is not reached and the flag stays set.
bool shop::line_has_closed() { return !any<shop_dialog_typer>() && std::exchange(_dialog, false); }

bool shop::speak(const std::string& line) {
  // Meant to be called on each step. After it has returned true the flag is clear, so one more
  // call would open the line again; the caller must change state, as `fade_out` does.
  if (!_dialog) Shop_DialogStart(line);
  return line_has_closed();
}

void shop::open_menu(MenuEntry selected) {
  // A glide still under way has to go first, or it would carry on moving the `_index` set below.
  Anim_Destroy(*this);
  Shop_GoState(ShopState::menu);
  _index = _pre_index = selected;
}

void shop::step_menu() {
  steer_round(menu_entry_count);
  glide(*this, _index, _pre_index);
  if (!Input_IsPressed(InputAction::confirm)) return;

  // In the order of `MenuEntry`, since the selected row is the index.
  constexpr ShopState screens[] = {ShopState::buy, ShopState::sell, ShopState::talk,
                                   ShopState::farewell};
  const ShopState chosen = screens[_pre_index];
  Anim_Destroy(*this);
  _pre_index = _described_ware = 0;
  Shop_GoState(chosen);
  // The sell list places its cursor by column and row, so it needs more than the reset above.
  if (chosen == ShopState::sell) place_sale_cursor();
}

void shop::step_talk() {
  if (line_has_closed()) {
    // The selection cannot move while a line is open, so it still names the topic just told. The
    // Exit row has no topic and would be out of range.
    if (_pre_index < topic_count) _host->follow_up(_pre_index);
    return Shop_RefreshTyper();
  }
  // The line takes the whole box, so both texts make way until the refresh above brings them back.
  if (_dialog) {
    _typer_left.destroy();
    _typer_right.destroy();
    return;
  }
  // Four topics and Exit make five rows; confirm on Exit, row 4, does the same as cancel.
  if (steer_round(topic_count + 1)) glide(*this, _index, _pre_index);
  const bool confirms = Input_IsPressed(InputAction::confirm);
  if (confirms && _pre_index < topic_count) {
    Anim_Destroy(*this);
    _index = _pre_index;
    Shop_CallDialog(_pre_index);
  } else if (confirms || Input_IsPressed(InputAction::cancel)) {
    open_menu(talk_entry);
  }
}

void shop::fade_out() {
  // The fade starts from the current alpha, so this makes it start from clear.
  the<fader>().alpha = 0;
  Fader_Fade(current_alpha, 1, fade_frames);
  BGM_Resume(room_music_slot);
  BGM_SetVolume(room_music_slot, 1);
  BGM_Fade(room_music_slot, 0, fade_frames);
  // As long as both fades, so the room changes once the picture and the music are gone. Leaving
  // the farewell state below keeps `on_step` from starting this again.
  set_alarm(leave, fade_frames);
  _state = ShopState::leaving;
}

void shop::on_draw() {
  // The layout gives the outermost pixels and the box wants the edges past them, so 319 becomes
  // 320.
  const Rect box{border_x1, border_y1, border_x2 + 1, border_y2 + 1};
  draw_frame(box, border_width);
  if (_state == ShopState::menu || _state == ShopState::buy ||
      (_state == ShopState::talk && !_dialog)) {
    draw::rectangle({menu_divide_x, box.top, menu_divide_x + border_width + 1, box.bottom},
                    Color::white);
  }
  draw_cursor();
}

void shop::draw_cursor() const {
  const auto heart_at = [](Vec2 at) { draw_heart(at, heart_pointing_right, 0.5); };
  // `_index` is fractional during a glide, which is what slides the heart. At rest on row 2 it
  // stands at 138.5 + 40 = 178.5.
  const double line_y = 138.5 + 20 * _index;
  if (_state == ShopState::menu) {
    heart_at({233, line_y});
  } else if (_state == ShopState::buy) {
    heart_at(is_asking() ? Vec2{225, 172.5 + 17 * _index_buy} : Vec2{16, line_y});
  } else if (is_selling()) {
    // While the question is open the heart stands at its answers; otherwise `_index` counts
    // columns here, 160 pixels apart, and `_indexy` the rows.
    heart_at(is_asking() ? Vec2{96 + 72 * _index_sell, 189}
                         : Vec2{16 + 160 * _index, 138 + 20 * _indexy});
  } else if (_state == ShopState::talk && !_dialog) {
    heart_at({18, line_y});
  }
}
