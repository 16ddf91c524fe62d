#pragma once

#include "frontend/overworld/char_base.h"

/// An unseen zone that a figure sets off by walking in. Like a `block`, it starts as one pixel:
/// scale it to size.
class trigger : public Instance {
  INSTANCE_CLASS(trigger, Instance);

  static constexpr int anyone = -1;

  int user_char = anyone;           ///< The `char_id` that sets it off.
  bool _triggered = false;          ///< It does not fire again until a child clears this.
  bool _collided_previous = false;  ///< The entry has been seen, and the leaving not yet.

  virtual void on_entered() { _triggered = true; }
  virtual void on_left() {}

  void on_create() override;
  void on_step() override;

 protected:
  bool is_occupied() const;
};
