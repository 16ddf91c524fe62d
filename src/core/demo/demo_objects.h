#pragma once

#include "core/demo/recording.h"
#include "platform/scene/define_class.h"

/// What the recorder and the player share. Both follow the run from room to room.
class demo_deck : public Instance {
  INSTANCE_CLASS(demo_deck, Instance);

  bool _paused = false;
  int _frame_number = 0;  ///< The length of the recording.
  int _icon_show_tick = 0;

  /// Seeds the game's generator with the recording's seed.
  void load(Recording recording);

  void on_create() override;
  void on_step() override;

 protected:
  virtual bool is_running() const { return !_paused; }
  void draw_blinking(Sprite icon) const;

  Recording recording_;
};

class demo_recorder : public demo_deck {
  INSTANCE_CLASS(demo_recorder, demo_deck);

  void on_begin_step() override;
  void on_draw_gui() override;
  void on_destroy() override;
};

class demo_player : public demo_deck {
  INSTANCE_CLASS(demo_player, demo_deck);

  int _frame_current = 0;
  int _fps = 0;  ///< The rate at which the current frame was recorded.

  void on_begin_step() override;
  void on_draw_gui() override;
  void on_destroy() override;

 private:
  bool is_running() const override;
};
