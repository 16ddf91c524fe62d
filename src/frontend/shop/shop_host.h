#pragma once

#include <array>
#include <string>

#include "frontend/shop/shop_dialog.h"

inline constexpr int ware_count = 4;
inline constexpr int topic_count = 4;

/// A shop's content. A keeper's class fills these in its `on_create`; a text that it leaves out
/// shows as empty.
class shop_host : public Instance {
  INSTANCE_CLASS(shop_host, Instance);

  std::string encounter_text;  ///< Without one, the shop opens on its menu.
  std::string menu_text;
  Sprite host_sprite;
  std::array<ClassRef, ware_count> shop_item = {};
  std::string buy_before_text;
  std::string buy_after_text;
  std::string buy_false_text_0;  ///< Too little gold.
  std::string buy_false_text_1;  ///< A full bag.
  bool sold_available = false;   ///< The keeper buys from the player.
  std::string sold_false_text;
  std::string dialog_before_text;
  std::array<Ref<shop_dialog>, topic_count> dialog;
  std::string exit_text;

  // The screen has entered one of its states.
  virtual void on_intro();
  virtual void on_menu() {}
  virtual void on_buy() {}
  virtual void on_sell() {}
  virtual void on_talk() {}
  virtual void on_farewell() {}

  /// A topic that has been told gives way to its follow-up, if it has one.
  void follow_up(int topic);
};

/// The keeper of the test area's shop.
class shop_host_test : public shop_host {
  INSTANCE_CLASS(shop_host_test, shop_host);

  void on_create() override;
};
