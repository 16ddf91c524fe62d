// Tweens whose variable is named by a text. Game code uses the member pointers of tween.h, with
// which a misspelt field is a compile error.
#pragma once

#include <string_view>
#include <variant>
#include <vector>

#include "core/tween/tween.h"

/// Stands for the global variables as a target.
struct GlobalScope {
  bool operator==(const GlobalScope&) const = default;
};

using TweenTarget = std::variant<Ref<Instance>, ClassRef, GlobalScope, TweenId>;

/// One tween for each target that has the variable; a class includes its descendants.
std::vector<TweenId> Anim_Create(const TweenTarget& target, std::string_view name,
                                 const Tween& tween);

/// Here a class stands for its own instances only. An empty name matches every variable.
bool Anim_Destroy(const TweenTarget& target, std::string_view name,
                  TweenEnd end = TweenEnd::where_it_is);
bool Anim_IsExists(const TweenTarget& target, std::string_view name);
