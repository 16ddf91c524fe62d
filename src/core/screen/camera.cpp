/*
 * Turns the camera's position, zoom, angle and shake into the scene's view once a frame. Each step
 * works out the centred corner, advances both swings, picks the mode from the room and then writes
 * the view. While a target is set the flow turns round: the view does the following and the camera
 * copies its position. Each room start resets everything.
 */
#include "core/screen/camera.h"

#include "core/rooms.h"
#include "core/screen/swing.h"
#include "core/tween/bezier_tween.h"
#include "core/tween/tween.h"
#include "platform/scene/instances.h"
#include "platform/scene/scene.h"

DEFINE_CLASS(camera, width, height, scale_x, scale_y, angle, mode, bxx, byy, shake_x, shake_y,
             shake_speed_x, shake_speed_y, shake_random_x, shake_random_y, shake_decrease_x,
             shake_decrease_y, _shake_pos_x, _shake_pos_y, _shake_time_x, _shake_time_y,
             _shake_positive_x, _shake_positive_y);

namespace {

// The swing refers to the camera's own fields, so stepping it changes the camera, even through a
// const reference.
Swing horizontal_swing(camera& of) {
  return {of.shake_x,      of.shake_speed_x, of.shake_random_x,   of.shake_decrease_x,
          of._shake_pos_x, of._shake_time_x, of._shake_positive_x};
}

Swing vertical_swing(camera& of) {
  return {of.shake_y,      of.shake_speed_y, of.shake_random_y,   of.shake_decrease_y,
          of._shake_pos_y, of._shake_time_y, of._shake_positive_y};
}

void start_swing(const Swing& swing, double distance, int speed, bool random, double decrease) {
  swing.distance = distance;
  swing.speed = speed;
  swing.random = random;
  swing.decrease = decrease;
  swing.rewind();
}

void step_swing(const Swing& swing) {
  if (swing.distance > 0) {
    swing.step();
  } else {
    // A swing that has run out is put back to rest each frame, so no offset from the last one
    // lingers in the view.
    start_swing(swing, swing.distance, 0, false, 1);
  }
}

}  // namespace

void camera::on_create() {
  persistent = true;
  reset();
}

void camera::reset() {
  // A zoom or a turn that is still under way would carry on into the next room.
  Anim_Destroy(*this);
  Bezier_Destroy(Ref<Instance>(*this));

  move_to(game_center);
  width = game_size.width;
  height = game_size.height;
  scale_x = scale_y = 1;
  angle = 0;
  target = {};
  mode = CameraMode::top_left;
  for (const Swing& swing : {horizontal_swing(*this), vertical_swing(*this)}) {
    start_swing(swing, 0, 0, false, -1);
  }
}

void camera::on_step() {
  // Half the view's size is `scale_x * game_center.x`: at a scale of 0.5 and a centre of 320, an
  // `x` of 320 puts the left edge at 160.
  bxx = x - scale_x * game_center.x;
  byy = y - scale_y * game_center.y;
  step_swing(horizontal_swing(*this));
  step_swing(vertical_swing(*this));
  // Chosen anew each frame, so a mode set from elsewhere does not last.
  mode = scene().room() == room_corridor ? CameraMode::top_left : CameraMode::centered;
  place_view();
}

void camera::place_view() {
  View& view = scene().view();
  view.target = target;
  if (target) {
    // `bxx` and `byy` were worked out before this move, so they trail a followed view by one step.
    // The shake offsets are not added here either.
    move_to({view.x, view.y});
  } else {
    const Vec2 corner = mode == CameraMode::centered ? Vec2{bxx, byy} : position();
    view.x = corner.x + _shake_pos_x;
    view.y = corner.y + _shake_pos_y;
  }
  view.width = width * scale_x;
  view.height = height * scale_y;
  view.angle = angle;
}

void Camera_Shake(const CameraShake& shake) {
  camera& shaken = the<camera>();
  start_swing(horizontal_swing(shaken), shake.x, shake.speed_x, shake.random_x, shake.decrease_x);
  start_swing(vertical_swing(shaken), shake.y, shake.speed_y, shake.random_y, shake.decrease_y);
}
