/*
 * Turns plain descriptions into skulls in the scene. Each maker creates the instance at its
 * starting place and fills in the fields afterwards, which works because the skulls wait until
 * their first alarm or step to read them.
 */
#include "boss/bullets/blaster_makers.h"

#include "platform/scene/instances.h"

namespace {

// Serves both skull classes, which share these field names. Scale is left out because the dashing
// one sets its own in on_create.
template <class Skull>
Skull& make_skull(Placement from, Placement to, int delay) {
  auto& skull = create<Skull>(from.x, from.y, -998);
  skull.image_angle = from.angle;
  skull.xx = to.x;
  skull.yy = to.y;
  skull.jd = to.angle;
  skull.ddtime = delay;
  return skull;
}

}  // namespace

battle_bullet_pellocblaster& Battle_MakePB_Normal(const Blaster& blaster) {
  auto& skull = make_skull<battle_bullet_pellocblaster>(blaster.from, blaster.to, blaster.delay);
  skull.image_scale_x = blaster.scale.x;
  skull.image_scale_y = blaster.scale.y;
  skull.cxtime = blaster.beam;
  skull.sound = blaster.sound;
  return skull;
}

void Battle_MakePB_Dash(const DashingBlaster& blaster) {
  make_skull<battle_bullet_pellocblaster_dash>(blaster.from, blaster.to, blaster.delay).dash_speed =
      blaster.dash_speed;
}

battle_bullet_pb& Battle_MakePB(const WobblingBlaster& blaster) {
  auto& skull = create<battle_bullet_pb>(blaster.from.x, blaster.from.y, -1000);
  skull.x_target = blaster.to.x;
  skull.y_target = blaster.to.y;
  // The starting angle goes into a field rather than image_angle, because glide_in applies it when
  // the skull appears. time_release_stay is not part of the description and keeps its default of 0
  // unless the caller sets it on the result.
  skull.angle_start = blaster.from.angle;
  skull.angle_target = blaster.to.angle;
  skull.scale_x = blaster.scale.x;
  skull.scale_y = blaster.scale.y;
  skull.type = blaster.type;
  skull.time_release_delay = blaster.release_delay;
  skull.time_beam_end_delay = blaster.beam_end_delay;
  skull.time_move = blaster.move_time;
  return skull;
}
