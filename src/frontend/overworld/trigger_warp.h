#pragma once

#include "frontend/overworld/trigger.h"
#include "platform/scene/room.h"

/// A doorway. It fades out, leads into the test shop, and puts the player at a landmark when they
/// come back.
class trigger_warp : public trigger {
  INSTANCE_CLASS(trigger_warp, trigger);

  static constexpr int keep_facing = -1;

  Room target_room;  ///< Without one the warp does nothing.
  int target_landmark = -1;
  int fade_in_time = 20;
  Color fade_in_color = Color::black;
  int fade_out_time = 20;
  Color fade_out_color = Color::black;
  bool bgm_fade = false;  ///< The room's music fades and stops.
  int bgm_fade_time = 20;
  int warp_wait = 0;  ///< Frames between the end of the fade and the change of room.
  int player_dir = keep_facing;

  void on_entered() override;

  void on_create() override;
  void on_room_start() override;
  void on_alarm(int alarm) override;
  void on_step() override;

 private:
  enum Alarm { depart };

  void hand_over() const;

  bool _is_back = false;  ///< The player has returned, and the warp is not armed again yet.
};
