/*
 * Runs a skull that glides in, squashes, fires a wobbling beam and backs out of the room. Alarms
 * drive it: on_create sets the first, and most stages set the ones that follow. The skull draws
 * both itself and its beam, while an invisible instance held in _inst does the collisions and is
 * put back in line at the end of each step. _beam_scale and _beam_alpha link the two, since they
 * shape the picture and also decide whether the strip can hurt.
 */
#include "boss/bullets/battle_bullet_pb.h"

#include <numbers>

#include "assets/sounds.h"
#include "assets/sprites.h"
#include "battle/soul/battle_soul.h"
#include "boss/bullets/glide.h"
#include "core/input/actions.h"
#include "core/player/player.h"
#include "core/screen/camera.h"
#include "platform/platform.h"

DEFINE_CLASS(battle_bullet_pb_beam, _type);
DEFINE_CLASS(battle_bullet_pb, type, x_target, y_target, angle_start, angle_target, scale_x,
             scale_y, time_move, time_release_delay, time_release_stay, time_beam_end_delay,
             _beam_scale_default, _beam_collision_scale, _beam_scale, _beam_alpha, _beam_sin,
             _exit_speed);

namespace {

// Stopping the sound first keeps several skulls from piling up copies of it. The new voice is
// returned so that fire can change its pitch.
Voice restart(Sound sound) {
  audio().stop(sound);
  return audio().play(sound);
}

Color tint_of(BulletType type) {
  if (type == BulletType::blue) return Color{16754964};
  return type == BulletType::orange ? Color::orange : Color::white;
}

}  // namespace

void battle_bullet_pb_beam::on_create() {
  image = spr_battle_bullet_pb_beam;
  image_frame = 1;
  image_speed = 0;
  set_image_scale(0);
  visible = false;
  collides_with = class_of<battle_soul>;
}

void battle_bullet_pb_beam::on_collision(Instance& soul) {
  const bool has_moved = soul.position() != soul.previous_position;
  switch (_type) {
    case BulletType::white: return Player_HurtKR();
    case BulletType::blue:
      // A blue-tinted soul is judged by the direction keys, so movement that no key causes does
      // not hurt it. Any other soul is judged by whether its position changed.
      if (soul.image_tint == Color::blue ? Input_IsAnyDirectionHeld() : has_moved) Player_HurtKR();
      return;
    case BulletType::orange:
      if (!has_moved) Player_HurtKR();
      return;
    case BulletType::green: return Player_Heal(1);
    case BulletType::yellow: return Player_Hurt(1);
  }
}

void battle_bullet_pb::on_create() {
  image = spr_battle_bullet_pb;
  image_speed = 0;
  image_alpha = 0;
  // These defaults make a skull that is given no target stay where it was created.
  x_target = x;
  y_target = y;
  _inst = create<battle_bullet_pb_beam>(x, y);
  // The wait of one frame lets the maker fill in targets, angles and times before glide_in reads
  // them.
  set_alarm(arrive, 1);
}

void battle_bullet_pb::on_alarm(int alarm) {
  switch (alarm) {
    case arrive: return glide_in();
    case squash:
      // The squash takes 6 frames and the release comes on the 7th, so this tween is over before
      // fire puts the scale back to 1.
      Anim_Create(*this, &Self::image_scale_y, {.from = 1, .to = 0.8, .frames = 6});
      return set_alarm(release, 7);
    case release: return fire();
    case flicker:
      // The opening tween from fire would otherwise go on writing image_frame over the flicker
      // between frames 2 and 3.
      Anim_Destroy(*this, &Self::image_frame);
      image_frame = image_frame == 2 ? 3 : 2;
      return set_alarm(flicker, 2);
    case wobble:
      // The sine divided by pi swings by about 0.32, so a default of 1.8 runs between 1.48 and
      // 2.12 and stays above the 1.2 that on_end_step needs to hurt. _beam_sin starts at 0, so the
      // wobble takes over at the width where the growth ended.
      _beam_scale = _beam_scale_default + std::sin(_beam_sin) / std::numbers::pi;
      _beam_sin += 0.35;
      return set_alarm(wobble, 1);
    case leave: return begin_leaving();
    case back_away: return move_back();
    case fade_beam: return end_beam();
    case stop_rumble: return input().vibrate(0, {});
  }
}

void battle_bullet_pb::glide_in() {
  image_alpha = 1;
  image_angle = angle_start;
  glide_to(*this, {x_target, y_target, angle_target}, time_move);
  restart(snd_pb_charge);
  // With a move of 25 and a delay of 25, the squash starts 51 frames after the glide does, and the
  // shot follows 7 frames later.
  set_alarm(squash, time_move + time_release_delay + 1);
}

void battle_bullet_pb::fire() {
  image_scale_y = 1;
  Anim_Create(*this, &Self::image_frame, {.from = 0, .to = 3, .frames = 6});
  Anim_Create(*this, &Self::_beam_scale, {.from = 0, .to = _beam_scale_default, .frames = 8});
  audio().set_pitch(restart(snd_pb_release), 1.2);
  Camera_Shake({.x = 5, .y = 5, .speed_y = 1, .random_x = true, .random_y = true});
  input().vibrate(0, {0.5, 0.5});
  set_alarm(stop_rumble, 10);
  set_alarm(flicker, 6);
  set_alarm(wobble, 8);
  // The extra frame means that a stay of 0 still begins the retreat on the next frame, while the
  // beam is widening.
  set_alarm(leave, time_release_stay + 1);
}

void battle_bullet_pb::begin_leaving() {
  set_alarm(back_away, 1);
  set_alarm(fade_beam, time_beam_end_delay + 1);
}

// Sets its own alarm again each frame, one pixel faster each time. After 10 frames the skull has
// gone back 1 + 2 + ... + 10 = 55 pixels.
void battle_bullet_pb::move_back() {
  _exit_speed += 1;
  move_to(ahead(-_exit_speed));
  set_alarm(back_away, 1);
}

void battle_bullet_pb::end_beam() {
  // The wobble rewrites _beam_scale every frame and would undo the shrinking below.
  stop_alarm(wobble);
  Anim_Create(*this, &Self::_beam_scale, {.to = 0, .frames = 10});
  Anim_Create(*this, &Self::_beam_alpha, {.to = 0, .frames = 10});
}

void battle_bullet_pb::on_outside_room() {
  // The skull may be outside the room while its beam still crosses it, so it must live until the
  // beam has faded.
  if (_beam_alpha <= 0) destroy();
}

void battle_bullet_pb::on_end_step() {
  // The strip has size only while the beam is both wide and bright, so the growing and fading ends
  // of a shot do no harm. With scale_y at 2 it is 1.5 * 2 = 3 high and does not follow the wobble;
  // otherwise both its scales are 0.
  const bool hurts = _beam_scale > 1.2 && _beam_alpha > 0.8;
  _inst->_type = type;
  _inst->move_to(ahead(8 * scale_y));
  _inst->image_angle = image_angle;
  _inst->image_scale_y = hurts ? _beam_collision_scale * scale_y : 0;
  _inst->image_scale_x = 999 * _inst->image_scale_y;
}

void battle_bullet_pb::on_draw() {
  const Color tint = tint_of(type);
  // The beam starts at the mouth, 50 pixels ahead when scale_x is 2. The squash in image_scale_y
  // flattens only the skull, not the beam.
  const Vec2 mouth = ahead(25 * scale_x);
  draw::sprite(
      image, image_frame,
      {x, y, scale_x * image_scale_x, scale_y * image_scale_y, image_angle, tint, image_alpha});
  draw::sprite(spr_pb_beam, 0,
               {mouth.x, mouth.y, 9999, scale_y * _beam_scale, image_angle, tint, _beam_alpha});
}

void battle_bullet_pb::on_cleanup() {
  _inst.destroy();
  // The alarm that ends the rumble goes with the skull, so it is ended here too, unless other
  // skulls remain that may still be using it.
  if (!any<battle_bullet_pb>()) input().vibrate(0, {});
}
