/*
 * Runs a skull that counts its own frames: it glides in, opens its jaw, fires and then recoils
 * until an alarm removes it. The beam is an instance of its own, which fire sets up once and which
 * then widens, recoils, fades and destroys itself without the skull. Both lose the same speed each
 * frame, which keeps them together as they slide back. The dashing variant only sets up its
 * picture here.
 */
#include "boss/bullets/battle_bullet_pellocblaster.h"

#include "assets/sounds.h"
#include "assets/sprites.h"
#include "battle/arena/battle_board.h"
#include "battle/soul/battle_soul.h"
#include "boss/bullets/glide.h"
#include "core/player/player.h"
#include "core/screen/camera.h"
#include "platform/platform.h"

DEFINE_CLASS(battle_bullet_beam_normal, x2, time, cxtime);
DEFINE_CLASS(battle_bullet_pellocblaster, xx, yy, jd, ddtime, cxtime, sound, time, rc, dztime, ind);
DEFINE_CLASS(battle_bullet_pellocblaster_dash, xx, yy, jd, ddtime, dash_speed);

namespace {

constexpr int glide_frames = 40;
constexpr int jaw_frames = 10;
constexpr double recoil = 0.4;
/// The skull's picture is three times the size at which it is shown.
constexpr double skull_scale = 1.0 / 3;

}  // namespace

void battle_bullet_beam_normal::on_create() {
  image = spr_battle_bullet_beam_normal;
  image_alpha = 0;
  image_scale_x = 0;
  collides_with = class_of<battle_soul>;
}

void battle_bullet_beam_normal::on_step() {
  // The speed falls below zero, so the beam slides backward, against the direction in which it was
  // fired.
  speed -= recoil;
  if (time++ < cxtime) {
    // Half of the remaining gap closes each frame: 0.5, 0.75, 0.875. The beam therefore starts to
    // hurt on its third step, when it passes the 0.8 in on_collision.
    image_alpha += (1 - image_alpha) / 2;
    image_scale_x += (x2 - image_scale_x) * 0.14;
    return;
  }
  image_scale_x -= image_scale_x * 0.1;
  // From nearly 1 the fade takes about 20 frames, and the beam stops hurting after about 4 of
  // them.
  image_alpha -= 0.05;
  if (image_alpha <= 0) destroy();
}

void battle_bullet_beam_normal::on_collision(Instance& /*soul*/) {
  if (image_alpha > 0.8) Player_HurtKR();
}

void battle_bullet_beam_normal::on_draw() {
  // Once the arena has been drawn, what goes into its surface is never seen.
  if (depth > the<battle_board>().depth) draw_in_arena(*this);
  // This runs in either case: drawing into the arena is an addition to the normal drawing, not a
  // replacement.
  draw_self();
}

// The charging sound waits one frame so that the maker can still turn it off.
void battle_bullet_pellocblaster::on_create() { set_alarm(charge, 1); }

void battle_bullet_pellocblaster::on_alarm(int alarm) {
  if (alarm == charge && sound) audio().play(snd_pb_charge);
  if (alarm == open_jaw) gape();
  if (alarm == vanish) destroy();
}

void battle_bullet_pellocblaster::on_step() {
  direction = image_angle - 90;
  if (rc) {
    speed -= recoil;
    ++dztime;
    stop_alarm(open_jaw);
  }
  // Firing last lets the skull and its beam begin to recoil in the same frame.
  ++time;
  // Counting starts here rather than in on_create because the target is filled in after creation.
  // With ddtime at 60 the glide starts at 1, the jaw's alarm is set at 100 and the shot comes at
  // 110. These are tests for equality, so a ddtime changed after its frame has passed has no
  // effect.
  if (time == 1) glide_to(*this, {xx, yy, jd}, glide_frames);
  if (time == glide_frames + ddtime) set_alarm(open_jaw, 1);
  if (time == glide_frames + ddtime + jaw_frames) fire();
}

void battle_bullet_pellocblaster::gape() {
  // The width is read before the tweens start to change it. A width of 1 narrows to 0.8 in 5
  // frames, and the delayed second tween brings it back in the next 5.
  const double width = image_scale_x;
  Anim_Create(*this, &Self::ind, {.curve = quad_out, .from = 0, .to = 5, .frames = jaw_frames});
  Anim_Create(*this, &Self::image_scale_x, {.curve = quad_in, .to = 0.8 * width, .frames = 5});
  Anim_Create(*this, &Self::image_scale_x,
              {.curve = quad_out, .from = 0.8 * width, .to = width, .frames = 5, .delay = 5});
}

void battle_bullet_pellocblaster::fire() {
  image_angle = jd;
  move_to({xx, yy});
  // One deeper than the skull, so that the skull is drawn over the beam's start.
  beam = create<battle_bullet_beam_normal>(xx, yy, depth + 1);
  beam->cxtime = cxtime;
  beam->direction = jd - 90;
  beam->image_angle = jd;
  beam->x2 = 1.6 * image_scale_x;
  Camera_Shake(CameraShake::rumble(4));
  audio().play(snd_pb_release_0);
  rc = true;
  // The beam fades in about 20 frames once cxtime is over, so the skull outlasts it.
  set_alarm(vanish, cxtime + 30);
}

void battle_bullet_pellocblaster::on_draw() {
  // The shrinking is applied only when drawing, so image_scale_x stays 1 for a skull of normal
  // size, and fire can derive the beam's width from it.
  draw::sprite(spr_pellocblaster, ind,
               {x, y, image_scale_x * skull_scale, image_scale_y * skull_scale, image_angle});
}

void battle_bullet_pellocblaster_dash::on_create() {
  image = spr_pellocblaster;
  image_speed = 0;
  set_image_scale(skull_scale);
}
