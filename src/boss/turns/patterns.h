// Moves that several turns have in common.
#pragma once

#include <initializer_list>

#include "battle/arena/battle_board_extra_rect.h"
#include "boss/bullets/makers.h"
#include "core/tween/tween.h"

inline constexpr double above_everything = -9999;

/// Where a bone sets off, and how fast.
struct Lane {
  double x = 0;
  double hspeed = 0;
};

/// With equal odds.
BulletType blue_or_orange();

/// One tween after another on the same field. Each gives its `to`; where it gives no `from`, it
/// starts at the end of the one before.
template <class T, class Field, class Class>
void tween_through(T& instance, Field Class::*field, std::initializer_list<Tween> legs) {
  std::optional<double> reached;
  for (Tween leg : legs) {
    if (!leg.from) leg.from = reached;
    reached = leg.to;
    Anim_Create(instance, field, leg);
  }
}

/// Sets the instance back by the tween's `change` in y, and lets the tween bring it to its place.
void slide_in(Instance& instance, const Tween& slide);

struct FloorBurst {
  double length = 0;
  double rise = 0;  ///< From 20 px more than its length below its standing place.
  double rise_frames = 0;
  double delay = 0;
  bool auto_destroy = false;
  int duration = -1;
};

/// Thirteen bones shoot up across the floor, the middle one first. As each reaches its height it
/// drops back to where it was made, out of sight, and sinks on by as much as it rose.
void burst_from_floor(const FloorBurst& burst);

/// From unseen to opaque.
void fade_in(Instance& instance, double frames);

/// Runs the tween on each of the four sides, toward its part of `size`.
void resize(battle_board_extra_rect& box, const HalfExtents& size, Tween tween);

/// Sounds the alarm, and lights up the area for 25 frames.
bone_box& warn_of(Rect area);

struct Fling {
  double reach = 90;  ///< How far it glides before it shoots on.
  int release_delay = 15;
};

/// A flying bone that leaves a point in a straight line.
battle_bullet_bone_fly& fling_bone(Vec2 from, double direction, const Fling& fling = {});

/// Rolls the camera from one angle to another.
void turn_view(double from, double to, double frames);
