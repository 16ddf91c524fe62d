/*
 * Lays out the boss's speech and the texts of the battle box, and checks that no page outgrows its
 * space. Speech goes through fits_bubble, which puts up a real bubble and takes the page size from
 * it. Texts of the box are measured against one fixed size and need no bubble. Both ways end in
 * pages_fit.
 */
#include "boss/lines/early_lines.h"
#include "boss/lines/final_turn_lines.h"
#include "boss/lines/late_lines.h"
#include "boss/lines/menu_lines.h"
#include "boss/lines/opening_lines.h"
#include "boss/lines/phase_two_lines.h"
#include "support/game_test.h"
#include "support/typed_pages.h"

namespace {

class Lines : public GameTest {
 protected:
  Lines() { enter_empty_room(); }

  /// `width` is that of a custom bubble.
  testing::AssertionResult fits_bubble(const QuibLine& line, double width = 0) {
    auto& bubble = create<battle_dialog_enemy>();
    bubble.bubble_template = line.bubble;
    bubble.right = width;
    bubble.down = ReadyLine::height;
    // The sides are read back from the bubble after two frames, so the space measured is that of
    // the bubble on show and not of the arguments.
    run(2);
    return pages_fit(
        std::string(line.voice).append(line.text),
        {round_to_int(bubble.left + bubble.right), round_to_int(bubble.up + bubble.down)});
  }
};

TEST_F(Lines, EveryPageOfQuibsFitsItsBubble) {
  for (const auto& [line, width] : {ready_invitation, ready_question}) {
    EXPECT_TRUE(fits_bubble(line, width));
  }
  for (const QuibLine& line :
       {opening_monologue, opening_afterword, line_fond_of_weapon, line_orange_attack,
        line_a_little_fun, line_timelines, line_your_doing, line_emptiness, line_cannot_look_away,
        line_end_of_time, line_never_satisfied, line_back_down, final_turn_line,
        final_turn_count_in, final_turn_warning, phase_two_threat}) {
    EXPECT_TRUE(fits_bubble(line));
  }
}

TEST_F(Lines, EveryTextOfTheBoxFitsIt) {
  for (const std::string_view text :
       {encounter_flavour, text_check1, text_check2, opening_flavour, flavour_sins, flavour_dust,
        flavour_blood, flavour_dizzy, flavour_no_rest, flavour_do_not_read, flavour_preparing,
        final_turn_flavour}) {
    EXPECT_TRUE(pages_fit(std::string("{scale 2}").append(text), {536, 112}));
  }
}

}  // namespace
