#pragma once

#include <deque>
#include <string>
#include <vector>

#include "platform/scene/define_class.h"
#include "platform/scene/ref.h"

class text_typer;

/// Short lines at the bottom of the screen, stacked upward on a dark panel.
class closed_captions : public Instance {
  INSTANCE_CLASS(closed_captions, Instance);

  static constexpr int default_frames = 60;

  struct QueuedLine {
    std::string text;
    int frames = 0;
  };

  // The middle of the text area's bottom line, and how far the area reaches from there.
  double _x = 320;
  double _y = 400;
  double _left = 250;
  double _right = 250;
  double _up = 20;
  double _down = 0;

  Color _color = Color::black;
  double _alpha = 0;
  double _alpha_base = 0.6;
  bool _showed = false;
  double _up_previous = 20;  ///< The height toward which `_up` glides.
  std::vector<QueuedLine> _queue;

  void on_create() override;
  void on_step() override;
  void on_draw_gui() override;

 private:
  struct Line {
    Ref<text_typer> typer;
    int frames_left = 0;
  };

  void show_queued_lines();
  void retire_expired_lines();
  void resize_panel(double height);
  void stack_lines(double height);
  void destroy_faded_lines();
  void fade_panel();

  std::deque<Line> _shown;
  std::vector<Line> _fading;
};

/// Shows a line of markup for that many frames.
bool CC_Add(const std::string& text, int frames = closed_captions::default_frames);
