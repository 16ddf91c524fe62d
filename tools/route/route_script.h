#pragma once

#include <string>
#include <vector>

#include "route/pilot.h"

/// Writes down a flight as a playtest script that checks the damage after every turn.
class RouteScript {
 public:
  /// Call it after each frame.
  void note(const Pilot& pilot, Keys keys);
  std::string finish(const Pilot& pilot);

 private:
  void write_pending_keys();
  void write_holds(Keys keys);

  std::string text_;
  std::vector<Keys> pending_;
  Keys held_ = 0;
  int frame_ = 1;  ///< The driver's count, which includes the pilot's first command.
  int turn_ = 0;
};
