/*
 * Feeds random input and damaged markup to the game. Every choice is drawn from the caller's dice,
 * so the same dice and the same calls give the same input again.
 */
#include "fuzz/monkey.h"

#include "fuzz/mutation.h"
#include "platform/input/input.h"
#include "text/text_typer.h"

namespace {

bool one_in(int odds, Random& dice) { return dice.integer(1, odds) == 1; }

void move_finger(Random& dice) {
  const int finger = dice.integer(0, touch_count - 1);
  // Half of the calls lift a finger, whether or not it was down.
  if (dice.coin_flip()) return input().report_lift(finger);
  // Besides anywhere: the touch pad's settings key, and the arrows of its settings page.
  const Vec2 anywhere{dice.real(-170, 810), dice.real(-40, 520)};
  const Vec2 arrows{dice.choose({465.0, 535.0}), dice.real(75, 231)};
  // Listing a point three times weights the draw: three in five go anywhere, one in five to the
  // arrows and one in five to the fixed point.
  input().report_touch(finger, dice.choose({anywhere, anywhere, anywhere, arrows, Vec2{-30, 30}}));
}

}  // namespace

void fidget(Random& dice) {
  for (const Key key : {Key::up, Key::down, Key::left, Key::right, Key::x, Key::c, Key::enter,
                        Key::shift, Key::control}) {
    // A key that is not reported keeps its state. A held key is let go with a chance of 1/8 times
    // 2/3 a frame, so it stays down for about 12 frames.
    if (one_in(8, dice)) input().report_key(key, one_in(3, dice));
  }
  // Reported every frame, so this key changes far more often than those above.
  input().report_key(Key::z, one_in(4, dice));
  for (const Key key :
       {Key::backspace, Key::r, Key::s, Key::f4, Key::f5, Key::f6, Key::f7, Key::f8}) {
    input().report_key(key, one_in(1500, dice));
  }
  input().report_key(Key::f2, one_in(5000, dice));
  // One roll serves both keys, so they go down together. Separate rolls would agree on that once
  // in 4,000,000 frames.
  const bool asks_for_debug = one_in(2000, dice);
  for (const Key key : {Key::y, Key::l}) input().report_key(key, asks_for_debug);
  if (one_in(30, dice)) move_finger(dice);
}

void type_mangled_markup(Random& dice) {
  const char* const sample = dice.choose({
      "{font 1}{scale 2}{speed 1}{space_x 3}{space_y 2}{angle 30}{depth -5}钟声 a&b\\{{sleep "
      "3}{pause}{clear}c{end}",
      "{outline true}{shadow true}{scale 3}{effect 1}{color `rainbow`}{alpha 0.5}{color_text "
      "`red`}word{effect 0}字{pause}{end}",
      "{define `A` `x{insert A}`}{define `N` 4}{if N `>` 3 `{insert N}` `else` 7}{insert "
      "A}{undefine `A`}{end}",
      "{choice 0}yes {choice 1}no{choice `C`}{pause}{insert C}{sprite `spr_bone` 1}{sound "
      "`snd_ding`}{voice 1}a{end}",
      "{face 1}{face_emotion 3}{face_link 0}{quib_head 5}{head 2}{body 1}{legs 2}a{gui "
      "true}{surface 1}b{pause}{end}",
      "{char_link 0}{char_dir 0 90}{char_move 0 180 20}{char_player_moveable 1}a{script `CC_Add` "
      "`b` 30}{end}",
  });
  TextTyper_Add(100, 100, mutated(sample, dice));
}
