#pragma once

#include <string>

#include "platform/scene/define_class.h"
#include "platform/scene/ref.h"

class text_typer;

/// Named for where the bubble lies from its point; the spike points back at the speaker.
enum class BubbleTemplate {
  wide_right = 0,
  wide_left = 1,
  tall_right = 2,
  tall_left = 3,
  tiny = 4,
  custom = 5,  ///< Keeps the shape that its creator sets.
};

enum class SpikeSide { right = 0, top = 90, left = 180, bottom = 270 };

/// A speech bubble. Its creator sets the fields in the same frame; it appears in the next and goes
/// when the player has read it. The preparation of a turn waits for every bubble.
class battle_dialog_enemy : public Instance {
  INSTANCE_CLASS(battle_dialog_enemy, Instance);

  std::string text;
  BubbleTemplate bubble_template = BubbleTemplate::wide_right;
  bool fast = false;  ///< Confirm removes it at once, even in the middle of its text.

  SpikeSide dir = SpikeSide::left;
  bool show_spike = true;
  bool wide_spike = true;
  // The text's area, measured from the bubble's point.
  double up = 0;
  double down = 0;
  double left = 0;
  double right = 0;
  double text_offset_x = 0;
  double text_offset_y = 0;

  void on_create() override;
  void on_alarm(int alarm) override;
  void on_step() override;
  void on_draw() override;
  void on_cleanup() override;

 private:
  enum Alarm { appear };

  void apply_template();
  Rect text_area() const { return {x - left, y - up, x + right, y + down}; }
  Vec2 text_origin() const { return {x - left + text_offset_x, y - up + text_offset_y}; }
  void draw_spike(Rect outline) const;

  Ref<text_typer> typer_;
};
