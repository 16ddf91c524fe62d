// Warnings that blink red and yellow where bones are about to come. They show only in the arena.
#pragma once

#include "platform/scene/define_class.h"

/// What the warnings share. x1, y1 and x2, y2 are opposite corners, both of them covered.
class bone_warning : public Instance {
  INSTANCE_CLASS(bone_warning, Instance);

  int duration = 10;  ///< Frames left.
  Color color = Color::red;
  double alpha = 1;
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;

  void on_create() override;
  void on_alarm(int alarm) override;
  void on_step() override;
  void on_draw() override;

 protected:
  /// Makes it one that blinks once and then fades out from `fade_from`.
  void blink_once_and_fade(double fade_from);
  Rect area() const;

  virtual Sound closing_sound() const { return {}; }
  virtual void draw_warning() const {}

 private:
  enum Alarm { blink };

  bool keeps_blinking_ = true;
};

/// The strip that a wall will cover.
class bone_box : public bone_warning {
  INSTANCE_CLASS(bone_box, bone_warning);

  bool sound = true;
  bool follow = false;  ///< It turns and moves with the arena.
  double angle = 0;
  double center_x = 0;
  double center_y = 0;
  // While following: where the corners now lie.
  double xx1 = 0, yy1 = 0;  ///< From x1, y1.
  double xx2 = 0, yy2 = 0;  ///< From x2, y2.
  double xx3 = 0, yy3 = 0;  ///< From x2, y1.
  double xx4 = 0, yy4 = 0;  ///< From x1, y2.

  void on_create() override;
  void on_pre_draw() override;

 private:
  Sound closing_sound() const override;
  void draw_warning() const override;
};

/// The whole arena but for a safe disc in its middle.
class bone_box_round : public bone_warning {
  INSTANCE_CLASS(bone_box_round, bone_warning);

  double gap = 0;  ///< The disc's radius.

  void on_create() override;

 private:
  void draw_warning() const override;
};

/// The outline of a circle round the arena's middle.
class bone_box_round_1 : public bone_warning {
  INSTANCE_CLASS(bone_box_round_1, bone_warning);

  double gap = 0;

 private:
  Sound closing_sound() const override;
  void draw_warning() const override;
};

/// The outline of a rectangle.
class battle_bullet_bone_box : public bone_warning {
  INSTANCE_CLASS(battle_bullet_bone_box, bone_warning);

 private:
  Sound closing_sound() const override;
  void draw_warning() const override;
};
