/*
 * Plays the way into a battle as a chain of alarms: startle the player, black out the room, flash
 * the soul, send it off, enter the battle. Each step sets the alarm for the next and changes the
 * flags and positions that on_draw_gui reads. The player is held still from creation on, and
 * on_cleanup lets go again, also when the chain breaks off early.
 */
#include "battle/encounter/encounter_anim.h"

#include "assets/sounds.h"
#include "assets/sprites.h"
#include "battle/encounter/encounter.h"
#include "battle/encounter/player_figure.h"
#include "core/music/music.h"
#include "core/screen/fader.h"
#include "core/screen/game_area.h"
#include "core/tween/tween.h"
#include "platform/platform.h"

DEFINE_CLASS(encounter_anim, _encounter, _exclam, _quick, _soul_x, _soul_y, _draw_black,
             _draw_player, _draw_soul, _draw_soul_x, _draw_soul_y, _flash);

namespace {

constexpr double overworld_zoom = 2;
constexpr double head_to_chest = 17;
constexpr int flash_count = 3;

const PlayerFigure& figure() { return registry<PlayerFigure>(); }

Vec2 top_of(const Instance& player) { return {player.x, player.y - player.image_height()}; }

// With the view at (100, 40), the room position (180, 100) lands at (160, 120) on the screen.
Vec2 on_screen(Vec2 room_position) {
  const View& view = scene().view();
  return (room_position - Vec2{view.x, view.y}) * overworld_zoom;
}

void draw_on_screen(const Instance& player) {
  const Vec2 at = on_screen(player.position());
  Pose pose = player.pose();
  pose.x = at.x;
  pose.y = at.y;
  pose.scale_x *= overworld_zoom;
  pose.scale_y *= overworld_zoom;
  draw::sprite(player.image, player.image_frame, pose);
}

}  // namespace

void encounter_anim::on_create() {
  depth = -300;
  figure().set_moveable(false);
  // The frame's delay lets the creator fill in the fields, which are not read before this alarm.
  set_alarm(notice, 1);
}

void encounter_anim::on_alarm(int alarm) {
  switch (alarm) {
    case notice: return startle_player();
    case black_out: return single_out_player();
    // `_flash` counts only the times the soul lights up. It goes on, off, on, off, on, which takes
    // five calls, and the sixth alarm sends it away.
    case flash: return _flash < flash_count ? flash_soul() : send_soul();
    case arrive: return enter_battle();
  }
}

void encounter_anim::startle_player() {
  const Instance* player = figure().find();
  // The figure or the record may have gone since the start. The figure is looked up afresh in
  // later steps for the same reason.
  if (!player || !Encounter_IsExists(_encounter)) return destroy();

  int frames = 1;
  if (_exclam) {
    frames = 30 + rng().integer(0, 10);
    figure().exclaim(top_of(*player), frames);
    audio().play(snd_exclamation_0);
  }
  set_alarm(black_out, frames);
}

void encounter_anim::single_out_player() {
  _draw_black = true;
  _draw_player = true;
  if (const Instance* player = figure().find()) {
    const Vec2 chest = on_screen(top_of(*player) + Vec2{0, head_to_chest});
    _draw_soul_x = chest.x;
    _draw_soul_y = chest.y;
  }
  // Paused now so that the flashes are not heard over the room's music; enter_battle_room repeats
  // this for entries without a transition.
  if (Encounter_IsPauseBGM(_encounter)) BGM_Pause(room_music_slot);
  set_alarm(flash, 1);
}

void encounter_anim::flash_soul() {
  _draw_soul = !_draw_soul;
  if (_draw_soul) {
    ++_flash;
    audio().play(snd_noise);
  }
  set_alarm(flash, paced(2));
}

void encounter_anim::send_soul() {
  _draw_player = false;
  _draw_soul = true;
  const double frames = paced(15);
  Anim_Create(*this, &Self::_draw_soul_x, {.to = _soul_x, .frames = frames});
  Anim_Create(*this, &Self::_draw_soul_y, {.to = _soul_y, .frames = frames});
  audio().play(snd_encounter_soul_move);
  // Longer than the flight, so the soul rests in place before the battle: 5 frames when quick, 10
  // otherwise.
  set_alarm(arrive, paced(20));
}

void encounter_anim::enter_battle() {
  the<fader>().alpha = 1;
  Fader_Fade(current_alpha, 0, 20);
  // With the animation left on, this would create another transition instead of entering the room.
  Encounter_Start(_encounter, {.animation = false});
  destroy();
}

void encounter_anim::on_draw_gui() {
  if (_draw_black) draw::rectangle(game_area, Color::black);
  const Instance* player = figure().find();
  if (_draw_player && player) draw_on_screen(*player);
  if (_draw_soul) {
    draw::sprite(spr_battle_soul, 0, {.x = _draw_soul_x, .y = _draw_soul_y, .tint = Color::red});
  }
}

void encounter_anim::on_cleanup() { figure().set_moveable(true); }
