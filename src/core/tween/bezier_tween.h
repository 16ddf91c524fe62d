// Tweens whose easing is a Bezier curve, and which can also drive the entries of containers.
#pragma once

#include <optional>

#include "core/tween/bezier_curve.h"
#include "core/tween/bezier_slot.h"

enum class BezierComponent { x, y };

struct BezierTween {
  BezierCurve bezier_struct;
  /// The coordinate of the curve that is the progress.
  BezierComponent component = BezierComponent::y;
  double tweenstart = 0;
  double change = 0;
  /// Their signs are ignored, and the duration is at least 1.
  int duration = 1;
  int delay = 0;
};

void Bezier_Init();
bool Bezier_Uninit();
bool Bezier_Step();

/// False when there is no such slot. If a tween on the slot has the same delay left, all of the
/// slot's tweens give way.
bool Bezier_Create(const BezierTarget& target, const SlotName& name, BezierTween tween);
/// Without a name, any slot of the target.
bool Bezier_IsExists(const BezierTarget& target, const std::optional<SlotName>& name = {});
bool Bezier_Destroy(const BezierTarget& target, const std::optional<SlotName>& name = {});
