/*
 * Runs the scene before the first attack as a chain of Stage values that on_begin_step() checks.
 * The monologue stage ends when its speech bubble is gone or, after three or more deaths, when a
 * fixed wait is over. The cue then arms an alarm for the black-out, black_out() arms the next one
 * for the reveal, and the reveal ends in invite(), which sets the invitation stage. Once that
 * second bubble is gone too, the soul may move and time begins to count.
 */
#include "battle/widgets/battle_ui.h"
#include "boss/lines/opening_lines.h"
#include "boss/turns/battle_turn_quib_1_0.h"
#include "core/globals.h"
#include "core/screen/effects.h"
#include "core/screen/fader.h"

namespace {

/// After three defeats he spares the player the ceremony.
bool is_ceremonious() { return global().death_count < 3; }

void set_square_arena() { Battle_SetBoardSize({70, 70, 70, 70, 0}); }

void light_in_steps(const Ref<battle_bg>& corridor) {
  Anim_Create(corridor, &Instance::image_alpha, {.from = 0.3, .delay = 30});
  Anim_Create(corridor, &Instance::image_alpha, {.from = 0.7, .delay = 60});
  Anim_Create(corridor, &Instance::image_alpha, {.from = 1, .delay = 90});
}

}  // namespace

void battle_turn_quib_1_0::on_create() {
  zoom_camera({.curve = quint_out, .from = 0.8, .to = 1, .frames = 80});
  // A restart can come in the middle of a white flash.
  the<fader>().color = Color::black;
  Fader_Fade(1, 0, 80);
  soul().moveable = false;
  the<obj_effect>().blur = the<obj_effect>().bloom = true;
}

void battle_turn_quib_1_0::on_preparation() {
  quib()._head_image = QuibHead::hollow;
  quib().stand_still();
  quib()._follow_board = true;
  audio().play(snd_bird_noise, {.loop = true});
  arena().color_frame = Color::black;
  soul().image_alpha = 0;
  set_square_arena();
}

// The checks stand in stage order without else, so a stage set by one is seen by the next in the
// same call. The cue therefore lasts a moment and arms its alarm once. No check matches black_out,
// so the chain rests there until invite() moves it on.
void battle_turn_quib_1_0::on_begin_step() {
  if (ready == Stage::monologue) run_monologue();
  if (ready == Stage::cue) {
    set_alarm(lights_out, 10);
    ready = Stage::black_out;
  }
  if (ready == Stage::invitation && !b) ready = Stage::attack;
  if (ready == Stage::attack) {
    soul().moveable = true;
    ++time;
  }
}

void battle_turn_quib_1_0::run_monologue() {
  ++ready_time;
  if (is_ceremonious()) {
    if (ready_time == 120) a = say(opening_monologue);
    // The bubble is made on frame 120. Without the lower bound, a would still be empty on frame 1
    // and the stage would end at once.
    if (ready_time >= 120 && !a) ready = Stage::cue;
  } else if (ready_time >= 90) {
    ready = Stage::cue;
  }
}

void battle_turn_quib_1_0::black_out() {
  Battle_FlashOn();
  set_alarm(lights_on, 20);
  soul().image_alpha = 1;
  quib()._head_image = QuibHead::eyes_shut;
  audio().stop(snd_bird_noise);
  bgc = make_bg(battle_bg_kind::corridor, {320, 240});
  bgc->image_alpha = 0;
}

void battle_turn_quib_1_0::reveal_arena() {
  soul().move_to({320, 320});
  arena().color_frame = Color::white;
  Battle_FlashOff();
  set_square_arena();

  bgc->image_alpha = is_ceremonious() ? 0 : 1;
  if (is_ceremonious()) light_in_steps(bgc);

  // The HP numbers make room for the KR label.
  Anim_Create(the<battle_ui>(), &battle_ui::kr_move,
              {.curve = back_out, .from = 14, .to = 51, .frames = 20});
  set_alarm(kr_label, 30);
  invite();
}

void battle_turn_quib_1_0::invite() {
  const auto& [line, width] = is_ceremonious() ? ready_invitation : ready_question;
  b = say(line, {420, 120});
  b->up = 20;
  b->down = ReadyLine::height - b->up;
  b->right = width;
  ready = Stage::invitation;
}

void battle_turn_quib_1_0::show_kr_label() {
  the<battle_ui>().kr = true;
  create<battle_ui_effect>();
  audio().play(snd_ding);
}
