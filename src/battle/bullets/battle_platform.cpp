/*
 * Keeps a platform's image and mask in line with its fields, turns it back at the arena's edge and
 * draws it as a middle piece with two caps. take_shape runs at creation and at the beginning of
 * each step, so later changes to width or angle need no call of their own.
 */
#include "battle/bullets/battle_platform.h"

#include "assets/sprites.h"
#include "battle/arena/battle_board.h"
#include "battle/bullets/battle_bullet.h"
#include "battle/controller/states.h"
#include "platform/graphics/draw_state.h"
#include "platform/scene/instances.h"

DEFINE_CLASS(battle_platform, width, sticky, angle, bounce, auto_destroy);

namespace {
enum Look { end_cap, middle };
}  // namespace

void battle_platform::on_create() {
  depth = bullet_depth;
  image_speed = 0;
  take_shape();
}

void battle_platform::on_begin_step() {
  take_shape();
  if (Battle_GetState() != BattleState::turn) destroy();
}

// Width 48 gives a scale of 20 and so a mask of 40 pixels, while on_draw shows the full 48.
void battle_platform::take_shape() {
  image = sticky ? spr_battle_platform_green : spr_battle_platform_purple;
  // The sprite is two pixels wide, and the last four at each end do not bear the soul.
  image_scale_x = width / 2 - 4;
  image_angle = angle;
}

void battle_platform::on_step() {
  if (!bounce || is_clear_of_edges()) return;
  // Both parts of the velocity flip whichever edge is met, so the platform goes back the way it
  // came.
  hspeed *= -1;
  vspeed *= -1;
}

bool battle_platform::is_clear_of_edges() const {
  const battle_board& board = the<battle_board>();
  const double across = image_width() / 2;
  const double down = image_height() / 2;
  return board.contains({x - across - 1, y}) && board.contains({x + across, y}) &&
         board.contains({x, y - down - 1}) && board.contains({x, y + down + 1});
}

void battle_platform::on_outside_room() {
  if (auto_destroy) destroy();
}

void battle_platform::on_draw() {
  const draw::Into arena(Battle_GetBoardSurface());
  draw::sprite(image, middle, {x, y, width / 2, 1, angle});
  const Vec2 half = unit_vector(angle) * (width / 2);
  for (const Vec2 end : {position() - half, position() + half}) {
    draw::sprite(image, end_cap, {end.x, end.y, 0.5, 1, angle});
  }
}

battle_platform& Battle_MakePlatform(const PlatformOptions& options) {
  // The options have defaults of their own, such as sticky being false, so each field is copied
  // over the class's.
  auto& platform = create<battle_platform>(options.x, options.y);
  platform.sticky = options.sticky;
  platform.width = options.width;
  platform.angle = options.angle;
  platform.hspeed = options.hspeed;
  platform.vspeed = options.vspeed;
  platform.bounce = options.bounce;
  platform.auto_destroy = options.auto_destroy;
  platform.take_shape();
  return platform;
}
