#pragma once

#include <array>
#include <string>

#include "core/inventory/item.h"
#include "frontend/shop/shop_host.h"
#include "frontend/shop/shop_layout.h"
#include "frontend/shop/shop_script.h"
#include "text/text_typer.h"

/// Where the buy or sell screen stands. The last three are the list again, with a word from the
/// keeper beside it.
enum class ShopChoice { list, question, thanks, too_little_gold, bag_full };

/// The shop's screen, for the shop that `Shop_Start` was given.
class shop : public Instance {
  INSTANCE_CLASS(shop, Instance);

  enum MenuEntry { buy_entry, sell_entry, talk_entry, exit_entry, menu_entry_count };
  enum Answer { yes, no };

  ShopState _state = ShopState::intro;
  ShopChoice _choice_state = ShopChoice::list;
  bool _dialog = false;                             ///< The keeper is speaking.
  double buy_info_inst_y = shop_layout::border_y1;  ///< The description panel's top.

  // Each selection, and the drawn cursor that glides after it.
  int _pre_index = 0;
  double _index = 0;   ///< In the sell list, the column,
  double _indexy = 0;  ///< and this the row.
  int _pre_index_buy = yes;
  double _index_buy = 0;
  int _pre_index_sell = yes;
  double _index_sell = 0;

  Ref<shop_host> _host;
  std::array<Ref<item>, ware_count> _item;
  Sprite _background;

  void on_create() override;
  void on_room_start() override;
  void on_alarm(int alarm) override;
  void on_step() override;
  void on_draw() override;

  void refresh_texts(ShopTexts marked);
  void create_typers();
  void clear_typers();

 private:
  enum Alarm { leave };

  // shop.cpp
  bool steer_round(int count);
  bool line_has_closed();
  /// Opens the line unless it is open; true once the player has closed it.
  bool speak(const std::string& line);
  void open_menu(MenuEntry selected);
  void step_menu();
  void step_talk();
  void fade_out();
  void draw_cursor() const;

  // shop_buying.cpp
  void step_buy();
  void slide_description();
  void choose_ware();
  void answer_buy_question();

  // shop_selling.cpp
  void step_sell();
  void steer_sale_list();
  void answer_sell_question();
  void place_sale_cursor();

  // shop_texts.cpp
  bool is_selling() const { return _state == ShopState::sell && _host->sold_available; }
  bool is_asking() const { return _choice_state == ShopChoice::question; }
  std::string left_text() const;
  std::string right_text() const;
  std::string ware_list() const;
  std::string beside_ware_list() const;
  void write_status() const;

  ShopTexts _marked;
  Ref<text_typer> _typer_left;
  Ref<text_typer> _typer_right;
  Ref<text_typer> _typer_info;
  Ref<text_typer> _typer_state_0;
  Ref<text_typer> _typer_state_1;
  int _described_ware = 0;  ///< It stays while the cursor glides on to Exit.
};
