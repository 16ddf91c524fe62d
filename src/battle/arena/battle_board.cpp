/*
 * Keeps the arena's state, forms its shape from the registered pieces and composes its picture. A
 * frame starts by dropping dead references and fixing the list of pieces; the step then passes
 * size, place and angle on to the main rectangle. Before drawing, the inner surface is wiped, and
 * other instances paint into it until the arena's turn comes. Then the pieces stamp their union
 * into that surface's alpha, draw their borders on the screen and have the surface laid over them.
 * Covers add their frames to the surface first, and the saved backdrop shows through their holes
 * last.
 */
#include "battle/arena/battle_board.h"

#include <algorithm>
#include <utility>

#include "battle/arena/arena_cover.h"
#include "battle/arena/battle_board_extra.h"
#include "core/globals.h"
#include "core/math/vectors.h"
#include "core/screen/game_area.h"
#include "core/tween/tween.h"
#include "platform/graphics/draw_state.h"
#include "platform/scene/instances.h"

DEFINE_CLASS(battle_board, up, down, left, right, angle, rot, color_bg, color_frame, _point_x,
             _point_y, _angle);

namespace {

template <class T>
void drop_gone(std::vector<Ref<T>>& list) {
  std::erase_if(list, [](const Ref<T>& entry) { return !entry; });
}

bool is_shown(const Ref<arena_cover>& cover) { return cover && cover->visible; }

}  // namespace

void battle_board::on_create() {
  depth = arena_depth;
  move_to(menu_board_center);
  _surface = Surface(game_size);
  _surface1 = Surface(game_size);
  _surface3 = Surface(game_size);

  mainboard = create<battle_board_extra>();
  shape_main_piece();
  // Both lists are filled here so that the arena already has its shape before its first begin
  // step.
  borders = borders_list = {mainboard};
  global().borderCount = 1;
}

void battle_board::on_begin_step() {
  drop_gone(borders_list);
  drop_gone(cover_borders_list);
  // Pieces destroyed later in the frame stay in this copy as empty references, so each loop over
  // `borders` tests its entries.
  borders = borders_list;
  global().borderCount = static_cast<int>(borders.size());
}

void battle_board::on_step() {
  // The piece takes the angle before the spin is added: with `angle` 0 and `rot` 3 it stands at 0
  // while `angle` already reads 3.
  shape_main_piece();
  angle += rot;
}

void battle_board::shape_main_piece() {
  mainboard->set_corners(*this);
  mainboard->move_to(position());
  mainboard->rot = angle;
  mainboard->color_frame = color_frame;
}

bool battle_board::contains(Vec2 point) const {
  return std::ranges::any_of(borders,
                             [&](const auto& piece) { return piece && piece->contains(point); });
}

Vec2 battle_board::limit(Vec2 point) const {
  NearestPoint nearest(point);
  for (const auto& piece : borders) {
    if (piece) nearest.offer(piece->limit(point));
  }
  return nearest.best();
}

void battle_board::rotate_point() {
  if (wrap_degrees(angle) == 0) return;
  // The result overwrites the operands, so a second call turns the point further.
  const Vec2 turned = RotateAround(position(), {_point_x, _point_y}, position(), _angle);
  _point_x = turned.x;
  _point_y = turned.y;
}

void battle_board::on_pre_draw() {
  const draw::Into inside(_surface);
  // The colour matters despite the zero alpha: the pieces later write alpha alone, so spots that
  // nobody painted come out in `color_bg`.
  draw::clear(color_bg, 0);
}

void battle_board::on_draw() {
  if (!has_holes()) return draw_pieces();
  // This has to come before the pieces are drawn, since it copies the screen without the arena and
  // adds the cover frames to `_surface`.
  cut_holes();
  draw_pieces();
  const draw::InSpace screen(Space::pixels);
  draw::surface(_surface3);
}

bool battle_board::has_holes() const { return std::ranges::any_of(cover_borders_list, is_shown); }

void battle_board::cut_holes() const {
  {
    const draw::Into mask(_surface1);
    draw::clear(color_bg, 0);
    for (const auto& cover : cover_borders_list) {
      if (is_shown(cover)) cover->draw_hole();
    }
  }
  {
    // Going into the inner surface, the frames are clipped to the arena by the alpha that the
    // pieces stamp later.
    const draw::Into inside(_surface);
    for (const auto& cover : cover_borders_list) {
      if (is_shown(cover)) cover->draw_frame(color_frame);
    }
  }
  // The copy is in screen pixels, so the mask goes through the view to land where the holes are.
  draw::copy_screen(_surface3);
  const draw::Into backdrop(_surface3);
  const draw::Writing alpha(Channels::alpha_only);
  // The copied colours survive, because only alpha is written: first all of it becomes
  // transparent, then the mask makes the holes opaque.
  draw::clear(Color::black, 0);
  const draw::InSpace view(Space::room);
  draw::surface(_surface1);
}

void battle_board::draw_pieces() const {
  bool is_first = true;
  for (const auto& piece : borders) {
    // Only the first live piece clears the old alpha; three pieces get true, false, false.
    // Clearing again would erase the shapes already stamped and leave the last one instead of the
    // union.
    if (piece) piece->replaceSurfaceAlpha(_surface, {}, std::exchange(is_first, false));
  }
  for (const auto& piece : borders) {
    if (piece) piece->drawBorder();
  }
  // The inside hides every stretch of frame that runs through another piece.
  draw::surface(_surface);
}

bool Battle_SetBoardSize(const BoardSize& size) {
  battle_board& board = the<battle_board>();
  const auto resize = [&](double HalfExtents::*side, std::optional<double> target) {
    // The running tween goes first even when no target is given, so `{.up = 100, .frames = 0}`
    // sets `up` at once and halts the other three sides.
    Anim_Destroy(board, side);
    if (!target) return;
    if (size.frames == 0) {
      board.*side = *target;
    } else {
      Anim_Create(board, side, {.to = target, .frames = size.frames});
    }
  };
  resize(&HalfExtents::up, size.up);
  resize(&HalfExtents::down, size.down);
  resize(&HalfExtents::left, size.left);
  resize(&HalfExtents::right, size.right);
  return true;
}

bool Battle_IsBoardTransforming() {
  battle_board& board = the<battle_board>();
  return std::ranges::any_of(
      std::array{&board.up, &board.down, &board.left, &board.right, &board.x, &board.y},
      [&](double* field) { return Anim_IsExists(board, NumberRef(*field)); });
}

SurfaceId Battle_GetBoardSurface() { return the<battle_board>()._surface; }

void draw_in_arena(const Instance& instance) {
  // Call it after `on_pre_draw`, which would wipe the drawing, and before `on_draw`, which puts
  // the surface on the screen.
  const draw::Into arena(Battle_GetBoardSurface());
  instance.draw_self();
}
