/*
 * Shuffles the four command buttons in two stages driven by alarms. Creation starts them sinking,
 * and the first alarm, timed to the end of that tween, deals out new slots while they are down.
 * The second alarm removes the instance once they have risen.
 */
#include "boss/menu/battle_buttonslot_randomer.h"

#include <array>
#include <utility>

#include "assets/sounds.h"
#include "battle/widgets/battle_button.h"
#include "core/tween/tween.h"
#include "platform/platform.h"

DEFINE_CLASS(battle_buttonslot_randomer);

namespace {

/// Far enough down to be out of view.
constexpr double sinking = 50;

// Swaps from the back. Draws of 1, 0, 1 and 0 give {2, 3, 0, 1}. The old order can come up again.
std::array<int, button_slot_count> shuffled_slots() {
  std::array slots{0, 1, 2, 3};
  for (int i = button_slot_count - 1; i >= 0; --i) std::swap(slots[i], slots[rng().integer(0, i)]);
  return slots;
}

void raise_in_slot(battle_button& button, int slot) {
  button._button_slot = slot;
  button.x = button_slot_x[slot];
  Anim_Create(button, &Instance::y,
              {.curve = quad_out,
               .from = button_row_y + sinking,
               .to = button_row_y,
               .frames = 60,
               .delay = 20});
}

}  // namespace

void battle_buttonslot_randomer::on_create() {
  Anim_Create(all<battle_button>(), &Instance::y,
              {.curve = cubic_in, .change = sinking, .frames = 60});
  set_alarm(shuffle, 60);
}

void battle_buttonslot_randomer::on_alarm(int alarm) {
  if (alarm == finish) return destroy();
  const auto [fight, act, item, mercy] = shuffled_slots();
  raise_in_slot(the<battle_button_fight>(), fight);
  raise_in_slot(the<battle_button_act>(), act);
  raise_in_slot(the<battle_button_item>(), item);
  raise_in_slot(the<battle_button_mercy>(), mercy);
  audio().play(snd_camerachange);
  // The rise ends after 80 frames, its delay included, which leaves 20 to spare.
  set_alarm(finish, 100);
}
