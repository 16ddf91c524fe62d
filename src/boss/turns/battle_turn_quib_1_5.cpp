// Turn 5: a platform course scrolls in from the right. Then the world turns over, and the same
// course comes back to be run on the ceiling.
#include "battle/arena/battle_board_cover.h"
#include "battle/bullets/battle_platform.h"
#include "boss/bullets/makers.h"
#include "boss/lines/early_lines.h"
#include "boss/turns/boss_turn.h"
#include "boss/turns/patterns.h"

// Runs one scrolling course twice. Pieces enter at the right and move left at 2 pixels a frame
// until frame 490, when the bones, platforms and covers then alive are sent back the way they
// came, so the soul meets them in reverse order. That works because they are made without
// `auto_destroy` and wait beyond the left edge. The platform refs filled along the way are read at
// 510, to lift each platform by its own amount. The view stays turned until the end of the turn
// sets it back.
class battle_turn_quib_1_5 : public boss_turn {
  INSTANCE_CLASS(battle_turn_quib_1_5, boss_turn);

  Ref<battle_board_cover> cover1, cover2, cover3;
  Ref<battle_platform> plat1, plat2, plat3, plat4, plat5, plat6;

  void on_preparation() override;
  void on_turn_ended() override;

 private:
  void run_timeline() override;
  void realign_platforms();
};

DEFINE_CLASS(battle_turn_quib_1_5);

namespace {

constexpr double scroll = -2;
constexpr double entry_x = 500;
// Doubles as the mark of a floor bone: `reverse_course` picks them out by this exact length, so no
// other bone may have it when the course turns. The others have grown to 50 or more by then.
constexpr double floor_bone_length = 10;

/// How a piece changes as it comes into view.
Tween entrance(double to) { return {.curve = cubic_out, .to = to, .frames = 40, .delay = 10}; }

void grow(battle_bullet_bone& bone, double length) {
  Anim_Create(bone, &battle_bullet_bone::length, entrance(length));
}

void send_floor_bone() {
  Battle_MakeBoneBottom({.x = entry_x, .length = floor_bone_length, .hspeed = scroll});
}

battle_bullet_bone& send_lowered_bone(double x, double length) {
  auto& bone = Battle_MakeBoneBottom({.x = x, .length = length, .hspeed = scroll});
  bone.y += 10;
  return bone;
}

void send_hanging_bone(double full_length) {
  auto& bone = Battle_MakeBoneTop({.x = entry_x, .length = 30, .hspeed = scroll});
  bone.y -= 10;
  grow(bone, full_length);
}

void send_floating_bone() {
  auto& bone = Battle_MakeBoneV({.x = entry_x, .y = 310, .length = 70, .hspeed = scroll});
  Tween growth = entrance(90);
  growth.from = 50;
  Anim_Create(bone, &battle_bullet_bone::length, growth);
}

battle_board_cover& send_cover(const BoardCover& shape) {
  auto& cover = Battle_CreateBoardCover(shape);
  cover.hspeed = scroll;
  return cover;
}

battle_platform& send_platform(PlatformOptions platform, std::optional<double> final_y = {}) {
  platform.width = 40;
  platform.hspeed = scroll;
  auto& made = Battle_MakePlatform(platform);
  // The same tween as in `grow`, so a platform and the bones made with it move in step.
  if (final_y) Anim_Create(made, &Instance::y, entrance(*final_y));
  return made;
}

/// Three bones push a sticky platform up.
battle_platform& send_pedestal(double full_length, double final_y) {
  // The platform rises by half of what the bones gain: 40 to 60 goes with 335 to 325, and 40 to
  // 100 with 335 to 305. Keep that proportion when changing either argument.
  for (int i = 0; i < 3; ++i) grow(send_lowered_bone(entry_x - 12 * i, 40), full_length);
  return send_platform({.x = 488, .y = 335, .sticky = true}, final_y);
}

void reverse_course() {
  for (auto& bone : all<battle_bullet_bone>()) {
    bone.hspeed = -scroll;
    // Only the floor stream crosses to the ceiling; longer bones keep their height and just change
    // direction.
    if (bone.length != floor_bone_length) continue;
    Anim_Create(bone, &Instance::y, {.curve = bounce_out, .change = -125, .frames = 60});
  }
  for (auto& platform : all<battle_platform>()) {
    platform.hspeed = -scroll;
    // plat2, plat4 and plat6 were made sticky, so on the way back plat1, plat3 and plat5 are the
    // sticky ones.
    platform.sticky = !platform.sticky;
    Anim_Create(platform, &battle_platform::angle, {.curve = cubic_out, .to = -180, .frames = 30});
  }
  for (auto& cover : all<battle_board_cover>()) cover.hspeed = -scroll;
}

}  // namespace

void battle_turn_quib_1_5::on_preparation() {
  say(line_emptiness);
  prepare_course();
}

void battle_turn_quib_1_5::run_timeline() {
  if (every(6, {.from = 1, .to = 379})) send_floor_bone();
  if (at(40)) {
    cover1 = send_cover({.x = 500, .y = 360, .left = 15, .right = 15, .up = 25, .down = 30});
  }
  if (at(70)) plat1 = send_platform({.x = entry_x, .y = 360});
  if (at(100)) {
    cover2 = send_cover({.x = 500, .y = 360, .left = 15, .right = 15, .up = 45, .down = 30});
  }
  if (at(140)) plat2 = send_pedestal(60, 325);
  if (at(210)) {
    send_hanging_bone(110);
    plat3 = send_platform({.x = entry_x, .y = 290}, 330);
  }
  if (at(250)) {
    send_hanging_bone(70);
    send_lowered_bone(entry_x, 50);
    plat4 = send_platform({.x = entry_x, .y = 290, .sticky = true}, 310);
  }
  if (at(280)) send_floating_bone();
  if (at(310)) plat5 = send_platform({.x = entry_x, .y = 350});
  if (at(350)) plat6 = send_pedestal(100, 305);
  // The floor stream pauses between 379 and 424, which leaves 45 * 2 = 90 pixels without bones for
  // this cover to travel in.
  if (at(395)) {
    cover3 = send_cover({.x = 497, .y = 310, .left = 15, .right = 45, .up = 75, .down = 30});
  }
  if (every(6, {.from = 424, .to = 490})) send_floor_bone();
  // The last floor bone is due at 424 + 6 * 11 = 490, this very frame. The reversal has to stay
  // below the line that sends it, or that bone would go on to the left alone.
  if (at(490)) {
    reverse_course();
    turn_view(0, 180, 30);
    audio().play(snd_camerachange);
    the<battle_soul_blue>().dir = Gravity::up;
  }
  if (at(505)) audio().play(snd_dong);
  if (at(510)) realign_platforms();
  // The 440 frames since the reversal carry a piece 880 pixels: plat1, near 500 - 2 * 420 = -340
  // at the turn, gets to about 540.
  if (at(930)) Battle_EndTurn();
}

/// Brings each within reach of a soul that stands on the ceiling.
void battle_turn_quib_1_5::realign_platforms() {
  // The change is relative, so the entrances must be over first. The last one, of plat6, ends at
  // 350 + 10 + 40 = 400. From there plat1 goes from 360 to 270, and plat3 from 330 to 315.
  const auto lift = [](const Ref<battle_platform>& platform, double pixels) {
    Anim_Create(platform, &Instance::y, {.curve = cubic_out, .change = -pixels, .frames = 40});
  };
  lift(plat1, 90);
  lift(plat2, 60);
  lift(plat3, 15);
  lift(plat4, 15);
  lift(plat5, 60);
  lift(plat6, 40);
}

void battle_turn_quib_1_5::on_turn_ended() {
  destroy_all<battle_bullet_bone>();
  destroy_all<battle_platform>();
  destroy_all<battle_board_cover>();
  turn_view(180, 0, 50);
  audio().play(snd_camerachange);
  Parent::on_turn_ended();
  Battle_SetMenuDialog(std::string(flavour_blood));
}
