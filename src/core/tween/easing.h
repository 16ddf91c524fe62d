/*
 * Describes an easing curve as a small value: a shape, a direction and, for a drawn curve, the
 * asset and channel to read. The constants name the usual pairs of shape and direction, and
 * Anim_GetValue turns such a value and a time fraction into progress. Assets are referred to and
 * not owned, so their points must outlive the curves in use.
 */
#pragma once

#include <span>

#include "platform/base/geometry.h"

// The order matters: Anim_GetValue refuses kinds outside linear to curve_asset, so a new one
// belongs between them. Without a case of its own in ease_in it would bounce.
enum class anim_tween {
  linear,
  sine,
  quad,
  cubic,
  quart,
  quint,
  expo,
  circ,
  back,
  // A period of 0 becomes 0.3, or 0.45 for in_out, and an amplitude below 1 acts as 1.
  elastic,
  bounce,
  // Ignores the ease.
  curve_asset,
};

// For quad at 0.25, in gives 0.0625, out gives 1 - 0.75 * 0.75 = 0.4375, and in_out gives 0.125.
enum class anim_ease { in, out, in_out };

/// A drawn curve. Each channel runs in straight lines through its points, which go left to right.
struct AnimationCurve {
  // Before a channel's first point and after its last, the y of that point holds. A channel
  // without points gives 0.
  std::span<const std::span<const Vec2>> channels;
};

struct Curve {
  anim_tween kind = anim_tween::linear;
  anim_ease ease = anim_ease::in;
  // Left null for that kind, the progress stays at 0.
  const AnimationCurve* asset = nullptr;  ///< For `anim_tween::curve_asset`.
  int channel = 0;
};

inline constexpr Curve linear{};
// From sine to circ, in starts slowly, out ends slowly and in_out does both.
inline constexpr Curve sine_in{anim_tween::sine, anim_ease::in};
inline constexpr Curve sine_out{anim_tween::sine, anim_ease::out};
inline constexpr Curve sine_in_out{anim_tween::sine, anim_ease::in_out};
// The higher the power, the longer the slow part: halfway, quad_in is at 0.25 and quint_in at
// 0.03125.
inline constexpr Curve quad_in{anim_tween::quad, anim_ease::in};
inline constexpr Curve quad_out{anim_tween::quad, anim_ease::out};
inline constexpr Curve quad_in_out{anim_tween::quad, anim_ease::in_out};
inline constexpr Curve cubic_in{anim_tween::cubic, anim_ease::in};
inline constexpr Curve cubic_out{anim_tween::cubic, anim_ease::out};
inline constexpr Curve cubic_in_out{anim_tween::cubic, anim_ease::in_out};
inline constexpr Curve quart_in{anim_tween::quart, anim_ease::in};
inline constexpr Curve quart_out{anim_tween::quart, anim_ease::out};
inline constexpr Curve quart_in_out{anim_tween::quart, anim_ease::in_out};
inline constexpr Curve quint_in{anim_tween::quint, anim_ease::in};
inline constexpr Curve quint_out{anim_tween::quint, anim_ease::out};
inline constexpr Curve quint_in_out{anim_tween::quint, anim_ease::in_out};
inline constexpr Curve expo_in{anim_tween::expo, anim_ease::in};
inline constexpr Curve expo_out{anim_tween::expo, anim_ease::out};
inline constexpr Curve expo_in_out{anim_tween::expo, anim_ease::in_out};
inline constexpr Curve circ_in{anim_tween::circ, anim_ease::in};
inline constexpr Curve circ_out{anim_tween::circ, anim_ease::out};
inline constexpr Curve circ_in_out{anim_tween::circ, anim_ease::in_out};
// Back and elastic leave the range from 0 to 1 on their way, so a field driven by them passes
// beyond its start or end value.
inline constexpr Curve back_in{anim_tween::back, anim_ease::in};
inline constexpr Curve back_out{anim_tween::back, anim_ease::out};
inline constexpr Curve back_in_out{anim_tween::back, anim_ease::in_out};
inline constexpr Curve elastic_in{anim_tween::elastic, anim_ease::in};
inline constexpr Curve elastic_out{anim_tween::elastic, anim_ease::out};
inline constexpr Curve elastic_in_out{anim_tween::elastic, anim_ease::in_out};
inline constexpr Curve bounce_in{anim_tween::bounce, anim_ease::in};
inline constexpr Curve bounce_out{anim_tween::bounce, anim_ease::out};
inline constexpr Curve bounce_in_out{anim_tween::bounce, anim_ease::in_out};

/// How far along the curve is at the time fraction `u`, from 0 to 1. `arg0` is the overshoot of
/// back and the amplitude of elastic, `arg1` the period of elastic; 0 picks the usual value.
double Anim_GetValue(const Curve& curve, double u, double arg0 = 0, double arg1 = 0);
