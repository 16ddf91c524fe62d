/*
 * Lengthens a plan by flying random variants of its end in forked processes. `improve` maps shared
 * memory with one report per scout, forks the scouts, waits for them and splices the farthest
 * report onto the plan. Each scout flies its own copy of the pilot forward, takes a checkpoint at
 * a start point and rewinds to it between tries. Only the shared reports outlive a scout, so the
 * caller's game stays where it was.
 */
#include "route/look_ahead.h"

#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <stdexcept>

#include "route/checkpoint.h"

namespace {

constexpr int scout_count = 8;
constexpr int starts_per_scout = 3;
constexpr int tries_per_start = 30;
constexpr int longest_look_ahead = 300;
constexpr int longest_try = longest_look_back + longest_look_ahead;

/// A scout's best try so far, in memory that it shares with the process that sent it.
struct Report {
  int start = 0;
  int length = 0;
  bool wins = false;
  // A fixed array rather than a vector, whose elements would lie on the scout's own heap, where a
  // rewind undoes them and the parent cannot see them.
  std::array<Keys, longest_try> steering = {};

  int reach() const { return start + length; }
};

using Reports = std::array<Report, scout_count>;

void in_a_copy(auto work) {
  const pid_t child = fork();
  if (child < 0) throw std::runtime_error("Cannot fork");
  if (child > 0) return;
  work();
  // Ends the child without running exit handlers or flushing output buffers inherited from the
  // parent.
  _exit(0);
}

void wait_for_copies() {
  for (int status = 0; wait(&status) > 0;) {
    if (status != 0) throw std::runtime_error("The game crashed in a try");
  }
}

/// From `low` to `high`, each doubling as likely as the next.
int any_scale(Random& dice, int low, int high) {
  return round_to_int(std::exp(dice.real(std::log(low), std::log(high))));
}

Keys any_steering(Random& dice) {
  const Keys vertical = dice.choose<Keys>({0, keys::up, keys::down});
  const Keys horizontal = dice.choose<Keys>({0, keys::left, keys::right});
  return vertical | horizontal | (dice.integer(0, 11) == 0 ? keys::slow : 0);
}

/// Random strokes from `start` on. Some tries change only one stroke and keep the rest of the plan.
std::array<Keys, longest_try> vary(const Plan& plan, int start, Random& dice) {
  std::array<Keys, longest_try> steering;
  const int longest_stroke = any_scale(dice, 8, 120);
  for (int at = 0; at < longest_try;) {
    const int length = std::min(any_scale(dice, 2, longest_stroke), longest_try - at);
    std::fill_n(steering.begin() + at, length, any_steering(dice));
    if (dice.integer(0, 5) == 0) steering[at] |= keys::confirm;
    at += length;
  }
  const int changed = any_scale(dice, 1, 30);
  if (dice.integer(0, 2) == 0 && start + changed < plan.reach()) {
    // Index 0 stands for frame `start`: with start 1000, a reach of 1200 and changed 10, the
    // plan's frames 1010 to 1199 land at indexes 10 to 199.
    std::copy(plan.steering.begin() + start + changed, plan.steering.end(),
              steering.begin() + changed);
  }
  return steering;
}

void try_out(Pilot& pilot, Report attempt, int horizon, double damage_allowed, Report& best) {
  while (attempt.reach() < horizon && !attempt.wins) {
    pilot.fly(attempt.steering[attempt.length]);
    // Stops before the frame is counted, so the report leaves out the one that broke the limit.
    if (pilot.damage() > damage_allowed) break;
    ++attempt.length;
    attempt.wins = pilot.has_won();
  }
  if (attempt.reach() > best.reach()) best = attempt;
}

/// Walks along the plan, and tries variants from a few points ever closer to its end.
void scout(Pilot& pilot, const Plan& plan, double damage_allowed, Random dice, Report& best) {
  std::array<int, starts_per_scout> starts;
  for (int& start : starts) start = plan.reach() - any_scale(dice, 4, longest_look_back / 2);
  // The pilot cannot fly back to an earlier start, so they must ascend.
  std::ranges::sort(starts);
  const int horizon = plan.reach() + longest_look_ahead;
  for (const int start : starts) {
    while (pilot.frame() < start) pilot.fly(plan.steering[pilot.frame()]);
    const Checkpoint checkpoint;
    for (int tries = 0; tries < tries_per_start; ++tries) {
      const Report attempt{.start = pilot.frame(), .steering = vary(plan, pilot.frame(), dice)};
      try_out(pilot, attempt, horizon, damage_allowed, best);
      if (best.reach() == horizon || best.wins) return;
      // `dice` is on the stack and keeps its place, so the next try differs from this one.
      checkpoint.rewind();
    }
  }
}

}  // namespace

Plan improve(Pilot& pilot, const Plan& plan, double damage_allowed, Random& dice) {
  void* const shared =
      mmap(nullptr, sizeof(Reports), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  if (shared == MAP_FAILED) throw std::runtime_error("Cannot share memory");
  Reports& reports = *new (shared) Reports;
  for (Report& report : reports) {
    // Drawn before the fork, since copies of the same dice would make the scouts all try the same
    // variants.
    const Random own_dice(dice.integer(0, INT32_MAX));
    in_a_copy([&] { scout(pilot, plan, damage_allowed, own_dice, report); });
  }
  wait_for_copies();
  const Report best = std::ranges::max(reports, {}, &Report::reach);
  munmap(shared, sizeof(Reports));

  // A variant that gets just as far is taken too, so that a stuck plan keeps drifting.
  if (best.reach() < plan.reach()) return plan;
  Plan varied{.steering = plan.steering, .wins = best.wins};
  // With best.start 900 and best.length 180, a plan of 1000 frames is cut to 900 and grows to
  // 1080.
  varied.steering.resize(best.start);
  varied.steering.insert(varied.steering.end(), best.steering.begin(),
                         best.steering.begin() + best.length);
  return varied;
}
