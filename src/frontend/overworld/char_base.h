#pragma once

#include <optional>

#include "frontend/overworld/facing.h"
#include "platform/scene/define_class.h"

/// How a figure looks while it stands, walks or talks in one facing.
struct FigureLook {
  Sprite sprite;
  double image = 0;  ///< The frame at which it starts.
  double speed = 0;
  bool flip_x = false;
};

/// Anything in the overworld that walks, stands about or can be spoken to. A child sets its `image`
/// before it calls this `on_create`.
class char_base : public Instance {
  INSTANCE_CLASS(char_base, Instance);

  static constexpr int no_id = -1;

  int char_id = no_id;  ///< What triggers and the typer's commands find it by.
  Facing dir = Facing::down;
  bool dir_locked = false;
  bool talking = false;
  PerFacing<double> move_speed = {{2, 2, 2, 2}};
  PerFacing<int> move = {};  ///< Frames of walking left.
  bool collision = true;     ///< Walls stop it.

  PerFacing<FigureLook> res_idle;
  PerFacing<FigureLook> res_move;
  PerFacing<FigureLook> res_talk;
  bool res_override = false;  ///< It keeps whatever sprite others give it.

  /// The player speaks to it. It turns to face them.
  virtual void on_interact();

  void on_create() override;
  void on_step() override;
  void on_end_step() override;

 private:
  /// A change in any of these starts another look.
  struct Bearing {
    Facing dir;
    bool talking;
    bool walking;

    bool operator==(const Bearing&) const = default;
  };

  void walk(Facing way);
  bool is_blocked(Vec2 offset) const;
  void update_look();

  std::optional<Bearing> _bearing_previous;
};
