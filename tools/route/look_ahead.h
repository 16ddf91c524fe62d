// Tries out futures in forked copies of the running game.
#pragma once

#include <vector>

#include "platform/base/random.h"
#include "route/pilot.h"

/// The steering of every frame from the start, as far as it stays within the damage allowed.
struct Plan {
  std::vector<Keys> steering;
  bool wins = false;

  int reach() const { return static_cast<int>(steering.size()); }
};

/// The pilot must stay at least this far behind a plan's end, since the changes begin up to here.
inline constexpr int longest_look_back = 500;

/// Changes the plan's last stretch at random, a few hundred times over, and answers the variant
/// that gets farthest. The pilot itself does not move, and must live on the heap.
Plan improve(Pilot& pilot, const Plan& plan, double damage_allowed, Random& dice);
