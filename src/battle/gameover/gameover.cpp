/*
 * Plays the defeat as a chain of alarms on one instance, which is drawn first as the heart and
 * later as the title. The alarm handlers stage one part after another, while on_step counts time
 * and watches for the skip key. Once the key has been pressed, or the closing words are gone,
 * on_step darkens the shared fader a little each step. Full black ends the scene: try_again clears
 * what is left, restores the player and changes the room.
 */
#include "battle/gameover/gameover.h"

#include <algorithm>

#include "assets/sounds.h"
#include "assets/sprites.h"
#include "battle/gameover/gameover_shards.h"
#include "core/flags/flags.h"
#include "core/globals.h"
#include "core/player/player.h"
#include "core/rooms.h"
#include "core/screen/camera.h"
#include "core/screen/fader.h"
#include "core/screen/shaker.h"
#include "core/settings/options.h"
#include "core/tween/tween.h"
#include "platform/platform.h"
#include "text/text_typer.h"

DEFINE_CLASS(gameover, time, skip);

namespace {

constexpr int last_crack = 5;
constexpr int shattered = 8;
// Counting from frame 0, the cracks fall near steps 100, 130, 160, 190 and 220, the burst near
// 290, the title near 370 and the words near 450. The limit must stay above that last number,
// because `a` is still empty until then.
constexpr int earliest_fade = 500;
constexpr double fade_step = 0.02;
constexpr double restored_hp = 92;

constexpr const char* skip_hint =
    "{instant true}{skippable false}{voice -1}{scale 2}{color_text `gray`}{font 0}按C跳过动画";

constexpr const char* consolation_pages =
    "{skippable false}{color_text `white`}{shadow false}{speed 5}{space_x 1}{space_y 2}{font 1}"
    "{scale 2}{voice -1}"
    "钟声还没有为你停下。{pause}{clear}"
    "夜再长，{sleep 30}也有尽头；&心碎了，也还能拼回来。{pause}{clear}"
    "记住这一次，{sleep 30}再走远一步。{pause}{clear}"
    "{speed 8}站起来，{sleep 30}一直走{space_x 8}到{speed 30}{color_text `red`}天亮{pause}{end}";

/// The dust is one of the boss's background elements. The boss is built on the battle, so the class
/// is known here only by name.
ClassRef background_element() { return find_class("battle_bg"); }

void drop_dust() {
  constexpr int particle_type = 2;
  const ClassRef type = background_element();
  if (!type) return;
  Instance& speck = create(*type);
  if (const NumberRef kind = speck.field("type")) kind.set(particle_type);
  speck.image_tint = Color::yellow;
}

void clear_dust() {
  const ClassRef type = background_element();
  if (!type) return;
  for (Instance& speck : all(*type)) speck.destroy();
}

void show_skip_hint() {
  text_typer& hint = TextTyper_Add(460, 440, gameover_depth, skip_hint);
  Anim_Create(hint, &Instance::y, {.curve = quad_out, .from = 500, .to = 440, .frames = 60});
  Anim_Create(hint, &Instance::y,
              {.curve = quad_in, .from = 440, .to = 500, .frames = 60, .delay = 100});
}

void flash_white() {
  the<fader>().color = Color::white;
  Anim_Create(the<fader>(), &fader::alpha, {.curve = sine_out, .from = 1, .to = 0, .frames = 40});
}

}  // namespace

void gameover::on_create() {
  move_to({Flag_Get(TempFlag::gameover_soul_x), Flag_Get(TempFlag::gameover_soul_y)});
  image = spr_battle_soul_red;
  image_speed = 0;
  depth = gameover_depth;
  audio().stop_all();
  // The player may have fallen in the middle of a black-out.
  Fader_Clear();

  // Counted and saved at the start, so that a skipped scene counts too.
  ++global().death_count;
  save_option(Option::death_count);
  set_alarm(swell, 20);
  set_alarm(hint, 1);
}

void gameover::on_alarm(int alarm) {
  switch (alarm) {
    case swell: return swell_heart();
    case crack: return crack_heart();
    case shatter: return shatter_heart();
    case burst: return burst_heart();
    case title: return raise_title();
    case consolation: return console();
    // The dust alarm renews itself every 10 frames.
    case dust: drop_dust(); return set_alarm(dust, 10);
    case hint: return show_skip_hint();
  }
}

void gameover::swell_heart() {
  image = spr_anim_gameover;
  // Set before the tweens, which name no start and so grow from here to 2.72 over 60 of the 80
  // frames before the first crack.
  set_image_scale(0.22);
  const auto ease = [&](double Instance::*field, double target) {
    Anim_Create(*this, field, {.curve = quart_out, .to = target, .frames = 60});
  };
  ease(&Instance::x, game_center.x);
  ease(&Instance::y, game_center.y);
  ease(&Instance::image_scale_x, swollen_heart_scale);
  ease(&Instance::image_scale_y, swollen_heart_scale);
  set_alarm(crack, 80);
}

void gameover::crack_heart() {
  // The frame is also the crack counter: 1 to 4 set another crack after 30 frames, and 5 moves on
  // to the shattering. An image speed other than 0 would upset the count.
  ++image_frame;
  for (int shards = 0; shards < 3; ++shards) create<gameover_shard>(x, y);
  audio().play(snd_break_0);
  Shaker_Create(*this, &Instance::x, {.distance = 3, .speed = 3});
  Camera_Shake(CameraShake::rumble(4));
  if (image_frame < last_crack) {
    set_alarm(crack, 30);
  } else {
    set_alarm(shatter, 50);
  }
}

void gameover::shatter_heart() {
  Shaker_Create(*this, &Instance::x, {.distance = 5, .speed = 3});
  Camera_Shake(CameraShake::rumble(8));
  Anim_Create(*this, &Instance::image_frame, {.curve = sine_in, .to = shattered, .frames = 20});
  set_alarm(burst, 20);
}

void gameover::burst_heart() {
  // The flash would undo a fade that has begun.
  if (!is_fading()) flash_white();
  audio().play(snd_break_1);
  destroy_all<gameover_shard>();
  // Only hidden, since the same instance returns as the title.
  visible = false;
  scatter_heart_pieces();
  set_alarm(title, 80);
}

void gameover::raise_title() {
  image = spr_gameover;
  // The heart left the frame at 8 and the scale at 2.72.
  image_frame = 0;
  set_image_scale(1);
  visible = true;
  move_to({game_center.x, 800});
  Anim_Create(*this, &Instance::y, {.curve = cubic_out, .to = 110, .frames = 80});
  set_alarm(consolation, 80);
  set_alarm(dust, 80);
}

void gameover::console() {
  audio().play(mus_small_shock, {.loop = true});
  a = TextTyper_Add(150, 320, gameover_depth - 1, consolation_pages);
}

void gameover::on_step() {
  ++time;
  if (input().key(Key::c).pressed) skip = true;
  if (is_fading()) darken();
}

bool gameover::is_fading() const { return skip || (time >= earliest_fade && !a); }

void gameover::darken() {
  fader& veil = the<fader>();
  // Stops the flash, which would otherwise keep writing alpha against the fade.
  Anim_Destroy(veil);
  veil.color = Color::black;
  // From a clear screen 50 steps of 0.02 reach black; the sum may miss 1 by a rounding error,
  // hence the near comparison.
  veil.alpha = std::min(veil.alpha + fade_step, 1.0);
  if (nearly_equal(veil.alpha, 1)) try_again();
}

void gameover::try_again() {
  clear_dust();
  // After a skip the words may still be open.
  a.destroy();
  Fader_Clear();
  Player_SetHpMax(restored_hp);
  Player_SetHp(restored_hp);
  Player_SetKR(0);
  scene().go_to(global().quick_start ? room_battle : room_corridor);
  audio().stop_all();
}
