// Turn 2 brings in orange. Quib snaps an orange bone; bones are launched from side pockets over
// streams on the floor and the ceiling; then a small arena bobs inside a spinning ring.
#include <vector>

#include "battle/arena/battle_board_extra_rect.h"
#include "boss/bullets/makers.h"
#include "boss/lines/early_lines.h"
#include "boss/quib/battle_orange_bone.h"
#include "boss/turns/boss_turn.h"
#include "boss/turns/patterns.h"

using BoneStream = std::vector<Ref<battle_bullet_bone>>;

// Two clocks drive this turn. Until start is set, on_begin_step() walks the intro through its
// stages; after that, run_timeline() works by frame number. The streams run beside the timeline on
// alarms that re-arm themselves, and d and u remember their bones so that gather_streams() can put
// them in place.
class battle_turn_quib_1_2 : public boss_turn {
  INSTANCE_CLASS(battle_turn_quib_1_2, boss_turn);

  enum class Intro { first_line, snap, shrug, second_line };

  // The two line stages last as long as their bubble, snap lasts snap_frames, and shrug is passed
  // within a single call.
  Intro ready = Intro::first_line;
  int anim_time = 0;               ///< Frames since the snap.
  Ref<battle_board_extra_rect> a;  ///< The left pocket.
  Ref<battle_board_extra_rect> b;  ///< The right pocket.
  // Holds only the bones that on_alarm() adds. The four that start_floor_stream() lays out at the
  // beginning are not in it, and the same goes for u and the ceiling.
  BoneStream d;                    ///< Along the floor, oldest first.
  BoneStream u;                    ///< Along the ceiling.
  int dnum = 0;                    ///< How many have set off along the floor,
  int unum = 0;                    ///< and along the ceiling.
  Ref<bone_circle> ar;

  void on_preparation() override;
  /// The clock waits for the intro.
  void on_turn_started() override { Battle_SetTurnTime(endless_time); }
  void on_turn_ended() override;

  void on_begin_step() override;
  void on_alarm(int alarm) override;

 private:
  enum Alarm { floor_stream, ceiling_stream, swaying_bones };

  void run_intro();
  void snap_orange_bone();
  void shrug();

  void run_timeline() override;
  void open_left_pocket();
  void open_right_pocket();
  void start_floor_stream();
  void start_ceiling_stream();
  void gather_streams();
  void start_bobbing();
  void keep_level_with_arena();

  // Serves both lines in turn. The intro reads an empty reference as "the line is over", so it
  // must be filled before a stage that waits on it.
  Ref<battle_dialog_enemy> bubble_;
};

DEFINE_CLASS(battle_turn_quib_1_2, ready, anim_time, dnum, unum);

namespace {

constexpr int snap_frames = 30;
// At a speed of 2 this is 70 pixels of travel, the same as the spacing of the first four bones, so
// the bones added by the alarm continue the row without a break.
constexpr int stream_period = 35;
constexpr int sway_period = 25;
// Put in a bone's special field by sway_bone(), so that keep_level_with_arena() moves those bones
// and leaves the rest alone.
constexpr int swaying_tag = 1;

void flash_orange() {
  auto& sheet = the<battle_fader>();
  sheet.depth = above_everything;
  sheet.color = Color::orange;
  // The tint is at its strongest from frame 5 to frame 8 and gone by frame 13.
  tween_through(sheet, &battle_fader::alpha,
                {{.from = 0, .to = 0.8, .frames = 5}, {.to = 0, .frames = 5, .delay = 8}});
}

/// The bone drops into a pocket and is launched from it; place 4, nearest the arena, goes first.
void load_pocket(int place, Lane launch, int duration = -1) {
  auto& bone = Battle_MakeBoneV(
      {.x = launch.x, .y = 210, .length = 100, .type = blue_or_orange(), .duration = duration});
  Anim_Create(bone, &Instance::y, {.curve = quad_out, .to = 330, .frames = 20, .delay = 40});
  // Place 4 sets off after 80 frames and place 0 after 160, one every 20. With the pockets opened
  // on frames 1 and 200, this falls in step with the stab sounds that run_timeline() plays from 80
  // to 160 and from 280 to 360, so a change here needs the same change there.
  Anim_Create(bone, &Instance::hspeed,
              {.curve = cubic_in, .to = launch.hspeed, .frames = 10, .delay = 160.0 - 20 * place});
}

void withdraw(const Ref<battle_board_extra_rect>& pocket, double x) {
  Anim_Create(pocket, &Instance::x, {.curve = quad_in, .to = x, .frames = 40});
}

Bone stream_bone(Lane lane) {
  return {.x = lane.x, .length = 30, .hspeed = lane.hspeed, .auto_destroy = true, .duration = 125};
}

Bone anchored_stream_bone(Lane lane) {
  Bone bone = stream_bone(lane);
  // These bones replace the short life of stream_bone() with a long one, because gather() may need
  // them well after 125 frames.
  bone.duration = 999;
  bone.point = true;
  return bone;
}

/// Just beyond the arena's edge, so that the floor bones never show in the right pocket.
void end_floor_stream() {
  for (auto& bone : all<battle_bullet_bone>()) {
    // Floor bones start on even positions and move by 2, so they land on 444 exactly: from 190 it
    // takes 127 steps. Another speed or an odd start could step over it. The test on y spares the
    // launched bones, which fly at 330.
    if (bone.y >= 340 && nearly_equal(bone.x, 444)) bone.destroy();
  }
}

void square_arena() {
  auto& board = the<battle_board>();
  // The lower side is left out because on_preparation() has already set it to 65.
  for (const auto side : {&HalfExtents::left, &HalfExtents::right, &HalfExtents::up}) {
    Anim_Create(board, side, {.curve = cubic_out, .to = 65, .frames = 20});
  }
}

/// The ceiling bones go up with the ceiling.
void halt_white_bones() {
  for (auto& bone : all<battle_bullet_bone>()) {
    if (bone.type != BulletType::white) continue;
    bone.hspeed = 0;
    if (bone.y > 320) continue;
    // The upper side grows from 45 to 65 with the same curve and time, so a change of -20 keeps
    // these bones attached to it.
    Anim_Create(bone, &Instance::y, {.curve = cubic_out, .change = -20, .frames = 20});
  }
}

/// Gives the places to the stream's bones, the newest first.
void gather(const BoneStream& stream, std::initializer_list<double> places) {
  // A stream shorter than the list of places simply leaves the remaining places empty. Going from
  // the newest bone keeps the order in space: the newest floor bone is the leftmost and gets 296,
  // while the newest ceiling bone is the rightmost and gets 356, so they need not cross.
  auto bone = stream.rbegin();
  for (const double x : places) {
    if (bone == stream.rend()) return;
    Anim_Create(*bone, &Instance::x, {.curve = cubic_out, .to = x, .frames = 20});
    (*bone++)->type = blue_or_orange();
  }
}

/// Two tall bones come in with each wall; then the inner ones fall and the outer ones rise.
void fence_sides() {
  for (int i = 0; i < 2; ++i) {
    for (const double side : {-1, 1}) {
      auto& bone = Battle_MakeBoneV(
          {.x = 320 + side * (118 + 12 * i), .y = 320, .length = 116, .auto_destroy = true});
      // The bones end 48 and 60 from the middle, inside the new half-width of 65. In the next
      // animation 6.0 - 12 * i gives 6, downward, for the inner bone and -6, upward, for the outer
      // one.
      Anim_Create(bone, &Instance::x, {.curve = cubic_out, .change = -70 * side, .frames = 20});
      Anim_Create(bone, &Instance::vspeed,
                  {.curve = cubic_in, .to = 6.0 - 12 * i, .frames = 20, .delay = 44});
    }
  }
}

/// They reach across the arena, then leave by the edge on which they stand.
void grow_coloured_bones() {
  for (auto& bone : all<battle_bullet_bone>()) {
    // Colour is what separates the gathered bones from the white ones that fence_sides() has put
    // in the same arena.
    if (bone.type == BulletType::white) continue;
    Anim_Create(bone, &battle_bullet_bone::length, {.curve = quad_out, .change = 90, .frames = 20});
    Anim_Create(bone, &Instance::vspeed,
                {.curve = quad_in, .to = bone.y >= 320 ? 6 : -6, .frames = 20, .delay = 20});
  }
}

void fade_quib(double alpha, double scale, double frames) {
  Anim_Create(quib(), &battle_enemy_quib::alpha,
              {.curve = sine_out, .to = alpha, .frames = frames});
  for (const auto axis : {&Instance::image_scale_x, &Instance::image_scale_y}) {
    Anim_Create(quib(), axis, {.curve = sine_out, .to = scale, .frames = frames});
  }
}

void quib_steps_back() {
  quib()._follow_board = false;
  Anim_Create(quib(), &Instance::y, {.curve = sine_out, .change = -30, .frames = 30});
  fade_quib(0.6, 0.45, 30);
}

void quib_steps_forward() {
  Anim_Create(quib(), &Instance::y, {.curve = sine_out, .to = 187, .frames = 30});
  fade_quib(1, battle_enemy_quib::normal_scale, 20);
}

void lift_arena() {
  auto& board = the<battle_board>();
  Anim_Create(board, &Instance::y, {.curve = sine_out, .to = 260, .frames = 40});
  Anim_Create(board, &battle_board::angle,
              {.curve = quad_in_out, .from = 0, .to = -180, .frames = 40});
  Battle_SetBoardSize({40, 40, 40, 40, 40});
}

/// It fades in as it swings out to the left, crosses the arena, and fades out on the right.
void sway_bone() {
  auto& bone = Battle_MakeBoneV({.x = 244,
                                 .y = the<battle_board>().y,
                                 .length = 100,
                                 .type = blue_or_orange(),
                                 .out = true,
                                 .auto_destroy = true,
                                 .duration = 150});
  bone.image_alpha = 0;
  bone.special = swaying_tag;
  tween_through(bone, &Instance::image_alpha,
                {{.to = 1, .frames = 60}, {.to = 0, .frames = 60, .delay = 90}});
  tween_through(bone, &battle_bullet_bone::length,
                {{.to = 160, .frames = 60}, {.to = 100, .frames = 60, .delay = 90}});
  // The entries are not in order of time: the fourth, from frame 90 to 120, plays before the
  // third, from 120 to 150, and both state their own starting value. The speed goes from -4 to 0,
  // up to 4, holds from frame 60 to 90, falls to 0 and ends at -4. The last fade also ends on
  // frame 150, which is the bone's duration.
  tween_through(bone, &Instance::hspeed,
                {{.curve = sine_out, .from = -4, .to = 0, .frames = 30},
                 {.curve = sine_in, .to = 4, .frames = 30, .delay = 30},
                 {.curve = sine_out, .from = 0, .to = -4, .frames = 30, .delay = 120},
                 {.curve = sine_in, .from = 4, .to = 0, .frames = 30, .delay = 90}});
}

}  // namespace

void battle_turn_quib_1_2::on_preparation() {
  Battle_SetBoardSize({45, 65, 120, 120, 20});
  bubble_ = say(line_orange_attack);
  soul().moveable = false;
  quib()._body_image = QuibBody::hand_raised;
  quib().stand_still();
  quib()._follow_board = true;
  create<battle_orange_bone>(270, 185, quib().depth - 1);
  make_soul_red();
}

void battle_turn_quib_1_2::on_begin_step() {
  // run_intro() may set start itself, and the second test then frees the soul in the same call.
  if (!start) run_intro();
  if (start) soul().moveable = true;
}

void battle_turn_quib_1_2::run_intro() {
  if (ready == Intro::first_line && !bubble_) ready = Intro::snap;
  if (ready == Intro::snap) {
    // The counter is raised further down, so it is 0 only on the first pass through this stage and
    // the bone is snapped once.
    if (anim_time == 0) snap_orange_bone();
    soul().moveable = false;
    if (++anim_time == snap_frames) ready = Intro::shrug;
  }
  if (ready == Intro::shrug) {
    // This must come before the stage changes. The last test runs in the same call, and with
    // bubble_ still empty from the first line it would start the clock without the second.
    shrug();
    ready = Intro::second_line;
  }
  if (ready == Intro::second_line && !bubble_) start = true;
}

void battle_turn_quib_1_2::snap_orange_bone() {
  quib()._body_image = QuibBody::snap;
  quib()._head_image = QuibHead::eyes_shut;
  audio().play(snd_pb_release_1);
  destroy_all<battle_orange_bone>();
  shake_camera();
  flash_orange();
  for (int i = 0; i < 4; ++i) create<battle_orange_bone_shard>(270, 160, above_everything);
}

void battle_turn_quib_1_2::shrug() {
  quib()._body_image = QuibBody::neutral;
  quib()._head_image = QuibHead::wry;
  quib().perform(quib_action::shrug);
  bubble_ = say(line_a_little_fun);
}

void battle_turn_quib_1_2::run_timeline() {
  if (at(1)) {
    quib().resume_sway();
    quib()._head_image = QuibHead::neutral;
    Battle_SlamDown();
    open_left_pocket();
  }
  if (at(20)) start_floor_stream();
  if (every(20, {.from = 80, .to = 160})) audio().play(snd_stab);
  if (during({.from = 160, .to = 400})) end_floor_stream();
  // The last bone of the left pocket sets off about frame 161 and is at full speed ten frames
  // later, so it has left the pocket by now. The right pocket is withdrawn on frame 380 for the
  // same reason.
  if (at(190)) withdraw(a, -80);
  if (at(200)) {
    Battle_SlamUp();
    open_right_pocket();
  }
  if (at(220)) start_ceiling_stream();
  if (every(20, {.from = 280, .to = 360})) audio().play(snd_stab);
  if (at(380)) withdraw(b, 720);
  if (at(404)) {
    make_soul_red();
    square_arena();
    audio().play(snd_ding);
    gather_streams();
    fence_sides();
  }
  if (at(430)) grow_coloured_bones();
  if (at(480)) {
    quib_steps_back();
    lift_arena();
  }
  if (at(520)) start_bobbing();
  // Must not begin before frame 520, when start_bobbing() creates the ring that this moves.
  if (during({.from = 531})) keep_level_with_arena();
  if (at(960)) Battle_EndTurn();
}

void battle_turn_quib_1_2::open_left_pocket() {
  a = Battle_CreateBoardExtraRect({.x = -80, .y = 330, .up = 55, .down = 55, .right = 65});
  Anim_Create(a, &Instance::x, {.curve = quad_out, .to = 120, .frames = 40});
  // The duration less the launch delay, 216 - 20 * i against 160 - 20 * i, leaves each bone the
  // same 56 frames after it sets off.
  for (int i = 0; i < 5; ++i) load_pocket(i, {126.0 + 13 * i, 7}, 216 - 20 * i);
}

void battle_turn_quib_1_2::open_right_pocket() {
  b = Battle_CreateBoardExtraRect({.x = -80, .y = 330, .up = 55, .down = 55, .left = 65});
  Anim_Create(b, &Instance::x, {.curve = quad_out, .from = 720, .to = 520, .frames = 40});
  for (int i = 0; i < 5; ++i) load_pocket(i, {514.0 - 13 * i, -7});
}

void battle_turn_quib_1_2::start_floor_stream() {
  set_alarm(floor_stream, stream_period);
  for (int i = 0; i < 4; ++i) {
    slide_in(Battle_MakeBoneBottom(stream_bone({190.0 + 70 * i, 2})),
             {.curve = cubic_out, .change = -30, .frames = 20});
  }
}

void battle_turn_quib_1_2::start_ceiling_stream() {
  set_alarm(ceiling_stream, stream_period);
  for (int i = 0; i < 4; ++i) {
    slide_in(Battle_MakeBoneTop(stream_bone({450.0 - 70 * i, -2})),
             {.curve = cubic_out, .change = 30, .frames = 20});
  }
}

void battle_turn_quib_1_2::gather_streams() {
  stop_alarm(floor_stream);
  stop_alarm(ceiling_stream);
  // Has to run before gather(), which colours the bones it places. Coloured bones are passed over
  // here, so in the other order they would keep drifting.
  halt_white_bones();
  gather(d, {296, 320, 344});
  gather(u, {356, 332, 308, 284});
}

void battle_turn_quib_1_2::start_bobbing() {
  set_alarm(swaying_bones, 21);
  // Starts at 260, where lift_arena() has brought the arena by frame 520. The parts follow each
  // other without a gap and the last ends after 440 frames, on frame 960, together with the turn.
  tween_through(arena(), &Instance::y,
                {{.curve = sine_out, .from = 260, .to = 210, .frames = 60, .delay = 20},
                 {.curve = sine_in_out, .to = 310, .frames = 120, .delay = 80},
                 {.curve = sine_in_out, .to = 210, .frames = 120, .delay = 200},
                 {.curve = sine_in_out, .to = 310, .frames = 120, .delay = 320}});
  ar = Battle_MakeBoneWallRound({.rotate_speed = 5, .gap = 20, .pause = 20});
  ar->number = 8;
}

void battle_turn_quib_1_2::keep_level_with_arena() {
  ar->y = arena().y;
  for (auto& bone : all<battle_bullet_bone>()) {
    if (bone.special == swaying_tag) bone.y = arena().y;
  }
}

void battle_turn_quib_1_2::on_alarm(int alarm) {
  // Each case arms its own alarm again, so the two streams go on until gather_streams() stops
  // them.
  switch (alarm) {
    case floor_stream:
      d.emplace_back(Battle_MakeBoneBottom(anchored_stream_bone({190, 2})));
      ++dnum;
      return set_alarm(floor_stream, stream_period);
    case ceiling_stream:
      u.emplace_back(Battle_MakeBoneTop(anchored_stream_bone({450, -2})));
      ++unum;
      return set_alarm(ceiling_stream, stream_period);
    case swaying_bones: sway_bone(); return set_alarm(swaying_bones, sway_period);
  }
}

void battle_turn_quib_1_2::on_turn_ended() {
  destroy_all<battle_bullet>();
  destroy_all<battle_board_extra_rect>();
  // lift_arena() left the arena at -180, which looks the same on a square but would still count
  // for whatever reads the angle next.
  arena().angle = 0;
  quib_steps_forward();
  Battle_SetMenuDialog(std::string(flavour_sins));
  Parent::on_turn_ended();
}
