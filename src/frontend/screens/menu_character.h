#pragma once

#include "platform/scene/define_class.h"

/// Who stands beside the main menu: Quib, or on one visit in ten somebody else.
class menu_character : public Instance {
  INSTANCE_CLASS(menu_character, Instance);

  enum class Figure { quib, green_quib, grey_owl, automaton };
  enum Alarm { appear };

  Figure character = Figure::quib;
  int _head_image = 0;
  int _wiggle_sin = 0;  ///< Frames of swaying so far.

  // The sway, in units of two pixels. The head also follows the body.
  double _head_x = 0;
  double _head_y = 0;
  double _body_x = 0;
  double _body_y = 0;

  // The automaton breathes instead.
  double body_xscale = 0.5;
  double body_yscale = 0.5;

  void on_create() override;
  void on_alarm(int alarm) override;
  void on_step() override;
  void on_draw() override;
};
