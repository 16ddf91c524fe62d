/*
 * Maps a fraction of time to a fraction of progress. Linear, elastic and drawn curves have
 * evaluators of their own; the other kinds define only a way in, from which mirrored derives the
 * way out and the joined form. A kind outside the enum's range gives 0.
 */
#include "core/tween/easing.h"

#include <cmath>
#include <numbers>
#include <utility>

namespace {

using std::numbers::pi;

// Dips below 0 before it rises: with s at 1.70158, a u of 0.5 gives about -0.088. An overshoot of
// 0 or less picks that usual s.
double back(double u, double overshoot, bool both_ends) {
  const double s = (overshoot > 0 ? overshoot : 1.70158) * (both_ends ? 1.525 : 1);
  return u * u * ((s + 1) * u - s);
}

/// The swing that `elastic` grows along, `w` before or after the moment of release.
double swing(double w, double amplitude, double period) {
  // Below 1 the asin further down would have no result. The swing then has an amplitude of 1, for
  // which the shift is a quarter of the period.
  if (amplitude < 1) return std::sin((w - period / 4) * 2 * pi / period);
  const double shift = period / (2 * pi) * std::asin(1 / amplitude);
  return amplitude * std::sin((w - shift) * 2 * pi / period);
}

/// Unlike the other curves, its way out is not its way in mirrored.
double elastic(anim_ease ease, double u, double amplitude, double period) {
  // The wave has not quite died down at the far end, where up to 2^-10 of it remains, so both ends
  // are returned exactly.
  if (u == 0 || u == 1) return u;
  if (period == 0) period = ease == anim_ease::in_out ? 0.45 : 0.3;
  const auto wave = [&](double w) {
    return std::exp2(-10 * std::abs(w)) * swing(w, amplitude, period);
  };
  switch (ease) {
    case anim_ease::in: return -wave(u - 1);
    case anim_ease::out: return wave(u) + 1;
    case anim_ease::in_out: return u < 0.5 ? -wave(2 * u - 1) / 2 : wave(2 * u - 1) / 2 + 1;
  }
  return 0;
}

// Four pieces of one parabola, moved sideways and up so that neighbours meet at a height of 1.
double bounces_out(double u) {
  const auto arc = [u](double peak, double height) {
    return 7.5625 * (u - peak / 2.75) * (u - peak / 2.75) + height;
  };
  if (u < 1 / 2.75) return arc(0, 0);
  if (u < 2 / 2.75) return arc(1.5, 0.75);
  if (u < 2.5 / 2.75) return arc(2.25, 0.9375);
  return arc(2.625, 0.984375);
}

double ease_in(const Curve& curve, double u, double overshoot) {
  // Keeps the ends exact; expo would otherwise start at 2^-10.
  if (u == 0 || u == 1) return u;
  switch (curve.kind) {
    case anim_tween::sine: return 1 - std::cos(u * pi / 2);
    case anim_tween::quad: return u * u;
    case anim_tween::cubic: return u * u * u;
    case anim_tween::quart: return u * u * u * u;
    case anim_tween::quint: return u * u * u * u * u;
    case anim_tween::expo: return std::exp2(10 * (u - 1));
    case anim_tween::circ: return 1 - std::sqrt(1 - u * u);
    case anim_tween::back: return back(u, overshoot, curve.ease == anim_ease::in_out);
    // Bounce is written as its way out, so its way in is the mirrored one.
    default: return 1 - bounces_out(1 - u);
  }
}

double mirrored(const Curve& curve, double u, double overshoot) {
  const auto in = [&](double at) { return ease_in(curve, at, overshoot); };
  switch (curve.ease) {
    case anim_ease::in: return in(u);
    case anim_ease::out: return 1 - in(1 - u);
    // Each half runs at double speed and half height. For quad at 0.75, in(0.5) is 0.25, so the
    // result is 1 - 0.125 = 0.875.
    case anim_ease::in_out: return u < 0.5 ? in(2 * u) / 2 : 1 - in(2 - 2 * u) / 2;
  }
  return 0;
}

double drawn(const Curve& curve, double u) {
  if (!curve.asset || curve.channel < 0 ||
      std::cmp_greater_equal(curve.channel, curve.asset->channels.size())) {
    return 0;
  }
  const std::span<const Vec2> points = curve.asset->channels[curve.channel];
  if (points.empty()) return 0;
  Vec2 from = points.front();
  if (u <= from.x) return from.y;
  // The first pass meets the front point again, but u is already past it, so its zero width is
  // never divided by. Past the last point, that point's y holds.
  for (const Vec2 to : points) {
    if (u < to.x) return std::lerp(from.y, to.y, (u - from.x) / (to.x - from.x));
    from = to;
  }
  return from.y;
}

}  // namespace

double Anim_GetValue(const Curve& curve, double u, double arg0, double arg1) {
  // Relies on linear being the first kind and curve_asset the last.
  if (curve.kind < anim_tween::linear || curve.kind > anim_tween::curve_asset) return 0;
  switch (curve.kind) {
    case anim_tween::linear: return u;
    case anim_tween::elastic: return elastic(curve.ease, u, arg0, arg1);
    case anim_tween::curve_asset: return drawn(curve, u);
    default: return mirrored(curve, u, arg0);
  }
}
