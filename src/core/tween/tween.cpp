/*
 * Hands the tween calls for instances to the one TweenList in the registry, which the calls by
 * name share. Init and Uninit both replace that list with an empty one, dropping whatever tweens
 * it held.
 */
#include "core/tween/tween.h"

#include "core/tween/tween_list.h"
#include "platform/host/runtime.h"

void Anim_Init() { registry<TweenList>() = {}; }

bool Anim_Uninit() {
  registry<TweenList>() = {};
  return true;
}

bool Anim_Step() {
  registry<TweenList>().step();
  return true;
}

TweenId Anim_Create(Instance& owner, NumberRef variable, const Tween& tween) {
  return registry<TweenList>().add(&owner, variable, tween);
}

bool Anim_Destroy(Instance& owner, NumberRef variable, TweenEnd end) {
  TweenList& tweens = registry<TweenList>();
  return tweens.remove(tweens.find(&owner, variable), end);
}

bool Anim_IsExists(Instance& owner, NumberRef variable) {
  return !registry<TweenList>().find(&owner, variable).empty();
}
