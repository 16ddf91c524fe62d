/*
 * Runs a doorway's visit to the test shop. Entering darkens the screen and freezes the player, and
 * an alarm then writes the return landmark and facing to temporary flags, opens the shop and fades
 * back in. When the room starts again the player is released, but _triggered stays set until they
 * have stepped off the trigger.
 */
#include "frontend/overworld/trigger_warp.h"

#include "assets/sprites.h"
#include "core/flags/flags.h"
#include "core/music/music.h"
#include "core/screen/fader.h"
#include "frontend/overworld/char_player.h"
#include "frontend/shop/shop_host.h"
#include "frontend/shop/shop_registry.h"
#include "platform/scene/instances.h"
#include "platform/scene/scene.h"

DEFINE_CLASS(trigger_warp, target_landmark, fade_in_time, fade_in_color, fade_out_time,
             fade_out_color, bgm_fade, bgm_fade_time, warp_wait, player_dir);

namespace {

void open_test_shop() {
  constexpr int test_shop = 0;
  Shop_Set(test_shop, {.host = class_of<shop_host_test>, .background = spr_shop_bg});
  Shop_Start(test_shop);
}

}  // namespace

void trigger_warp::on_create() {
  Parent::on_create();
  user_char = char_player::player_id;
}

void trigger_warp::on_entered() {
  Parent::on_entered();
  if (!scene().find_room(target_room.name)) return;
  the<fader>().color = fade_in_color;
  Fader_Fade(current_alpha, 1, fade_in_time);
  the<char_player>()._moveable_warp = false;
  if (bgm_fade) BGM_Fade(room_music_slot, 0, bgm_fade_time);
  // With the defaults this is 20 + 0 + 1 = 21 frames, one past the end of the fade.
  set_alarm(depart, fade_in_time + warp_wait + 1);
}

void trigger_warp::on_alarm(int /*depart*/) {
  hand_over();
  if (bgm_fade) BGM_Stop(room_music_slot);
  open_test_shop();
  the<fader>().color = fade_out_color;
  Fader_Fade(current_alpha, 0, fade_out_time);
}

void trigger_warp::hand_over() const {
  Flag_Set(TempFlag::warp_landmark, target_landmark);
  // Without a player the direction flag keeps its old value, while the landmark is written
  // regardless.
  if (const char_player* player = first<char_player>()) {
    Flag_Set(TempFlag::warp_direction,
             player_dir == keep_facing ? static_cast<int>(player->dir) : player_dir);
  }
}

/// The room was kept during the visit, with the player frozen in it.
void trigger_warp::on_room_start() {
  // A room start with no visit behind it must not release the player or begin the re-arming.
  if (!_triggered) return;
  the<char_player>()._moveable_warp = true;
  _is_back = true;
}

void trigger_warp::on_step() {
  Parent::on_step();
  // A player who comes back standing in the doorway must step out of it first.
  if (_is_back && !is_occupied()) _is_back = _triggered = false;
}
