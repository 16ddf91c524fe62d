// Tweens move a numeric, boolean, colour or enum field along a curve, one step a frame:
//
//   Anim_Create(bone, &Instance::y, {.curve = cubic_out, .change = -50, .frames = 30});
//   Anim_Create(the<fader>(), &fader::alpha, {.from = 1, .to = 0, .frames = 80});
//   Anim_Create(all<bone_circle>(), &bone_circle::rot, {.to = 0, .frames = 0, .delay = 50});
//
// A tween waits for `delay` steps, moves for `frames` steps, and on one more writes its exact end
// and goes. Where several drive one field, the newest writes last. One whose instance is gone ends
// without writing. To name the field by a text, or to tween a global, see tween_by_name.h.
#pragma once

#include <optional>

#include "core/tween/easing.h"
#include "platform/scene/ref.h"

/// The members can be named only in this order.
struct Tween {
  Curve curve = linear;
  /// Left out, the field's value when the tween is made, whatever the delay.
  std::optional<double> from = {};
  /// Give either `to` or `change`.
  std::optional<double> to = {};
  double change = 0;
  /// Below 0, no tween is made.
  double frames = 0;
  double delay = 0;
  double arg0 = 0;  ///< See `Anim_GetValue`.
  double arg1 = 0;
};

/// Ids count down from -10 and are not reused.
enum class TweenId : int { none = -1 };

/// How a removed tween leaves its field.
enum class TweenEnd { where_it_is, skip_to_end };

void Anim_Init();
bool Anim_Uninit();
bool Anim_Step();

/// `variable` must lie in `owner`, or last as long as it does: an array's entry, for example.
TweenId Anim_Create(Instance& owner, NumberRef variable, const Tween& tween);
/// Without a variable, all of the owner's tweens. Answers whether there was one.
bool Anim_Destroy(Instance& owner, NumberRef variable = {}, TweenEnd end = TweenEnd::where_it_is);
bool Anim_IsExists(Instance& owner, NumberRef variable = {});

template <class T, class Field, class Class>
TweenId Anim_Create(T& instance, Field Class::*field,
                    const Tween& tween) requires std::derived_from<T, Class> {
  return Anim_Create(instance, NumberRef(instance.*field), tween);
}

template <class T, class Field, class Class>
TweenId Anim_Create(const Ref<T>& instance, Field Class::*field, const Tween& tween) {
  return instance ? Anim_Create(*instance.get(), field, tween) : TweenId::none;
}

/// One tween for each instance.
template <class T, class Field, class Class>
void Anim_Create(InstanceRange<T> instances, Field Class::*field, const Tween& tween) {
  for (T& instance : instances) Anim_Create(instance, field, tween);
}

template <class T, class Field, class Class>
bool Anim_Destroy(T& instance, Field Class::*field, TweenEnd end = TweenEnd::where_it_is) {
  return Anim_Destroy(instance, NumberRef(instance.*field), end);
}

template <class T, class Field, class Class>
bool Anim_IsExists(T& instance, Field Class::*field) {
  return Anim_IsExists(instance, NumberRef(instance.*field));
}
