/*
 * Gives the turns their shared helpers for speech, camera jolts and stage setting.
 */
#include "boss/turns/boss_turn.h"

DEFINE_CLASS(boss_turn);

battle_dialog_enemy& boss_turn::say(const QuibLine& line, Vec2 place) {
  auto& bubble = create<battle_dialog_enemy>(place.x, place.y);
  bubble.text = std::string(line.voice).append(line.text);
  bubble.bubble_template = line.bubble;
  // The caller may keep the bubble, as the final turn does to wait until it is gone.
  return bubble;
}

void boss_turn::shake_camera() { Camera_Shake(CameraShake::rumble(8)); }

void boss_turn::thud() {
  audio().play(snd_dong);
  shake_camera();
}

void boss_turn::prepare_course() {
  soul().moveable = true;
  quib()._follow_board = true;
  Battle_SetBoardSize({80, 65, 145, 145, 10});
  make_soul_blue();
}
