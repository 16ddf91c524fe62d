#include "battle/gameover/battle_death_particle.h"

#include <algorithm>

#include "core/screen/game_area.h"
#include "platform/graphics/draw_state.h"
#include "platform/scene/collision.h"

DEFINE_CLASS(battle_death_particle, scale_x, scale_y, _line);
DEFINE_CLASS(battle_death_particle_collision);

namespace {

constexpr int grain = 2;  ///< The side of a speck, and the step from one to the next.
constexpr int rows_a_frame = 4;
constexpr double dust_depth = -200;
/// Just behind its own dust, where an enemy stands: in front of the backdrop of any battle.
constexpr double picture_depth = dust_depth + 1;

constexpr ParticleType dust{
    .size = grain,
    .alpha_end = 0,
    .life_min = 20,
    .life_max = 60,
    .direction_min = 70,
    .direction_max = 110,
    .speed_min = 0.1,
    .speed_max = 0.5,
    .acceleration = 0.2,
};

}  // namespace

void battle_death_particle::on_create() {
  depth = picture_depth;
  set_alarm(begin, 1);
}

void battle_death_particle::on_alarm(int /*alarm*/) {
  if (!sprite) return destroy();
  _ps = create<particle_system>(0, 0, dust_depth);
  _inst = create<battle_death_particle_collision>(x, y);
  _inst->mask = sprite;
  _inst->image_scale_x = scale_x;
  _inst->image_scale_y = scale_y;
  _surface = Surface(game_size);
  _line = std::max(top(), 0.0);
}

void battle_death_particle::on_step() {
  if (!_inst || !sprite) return;
  const bool is_on_screen = _line < game_area.bottom;
  for (int row = 0; is_on_screen && row < rows_a_frame; ++row) {
    dissolve_row();
    _line += grain;
  }
  // The line stops at the foot of the screen, even where the picture goes on.
  const bool is_consumed = !is_on_screen || _line > top() + sprite->height * scale_y;
  if (is_consumed && _ps->particle_count() == 0) destroy();
}

void battle_death_particle::dissolve_row() const {
  const Shape picture(*_inst);
  for (Vec2 point{0, _line}; point.x < game_area.right; point.x += grain) {
    if (picture.contains(point)) _ps->emit(dust, point);
  }
}

void battle_death_particle::on_draw() {
  const Pose picture{x, y, scale_x, scale_y};
  if (_line == 0) return draw::sprite(sprite, 0, picture);
  {
    const draw::Into work(_surface);
    draw::clear(Color::black, 0);
    draw::sprite(sprite, 0, picture);
  }
  const double from = std::clamp(_line - grain, game_area.top, game_area.bottom);
  draw::surface_part(_surface, {0, from, game_area.right, game_area.bottom}, {.y = from});
}

void battle_death_particle::on_cleanup() {
  _ps.destroy();
  _inst.destroy();
}
