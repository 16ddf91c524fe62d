#pragma once

#include <set>

#include "platform/scene/define_class.h"

/// Fixed touch zones: a d-pad on the left, columns for C, X and Z on the right, and F2 in the
/// corner. While they exist they own those keys, and release any that no finger holds.
class mobilekey : public Instance {
  INSTANCE_CLASS(mobilekey, Instance);

  static constexpr double untouched = 1;
  static constexpr double touched = 0.5;

  // Whether a finger holds each key in this frame.
  double cu = untouched;  ///< Up, down, left and right.
  double cd = untouched;
  double cl = untouched;
  double cr = untouched;
  double cz = untouched;  ///< Z, X and C.
  double cx = untouched;
  double cg = untouched;
  double zelko = untouched;  ///< F2.

  void on_create() override;
  void on_step() override;
  void on_draw_gui_end() override;
  void on_destroy() override;

 private:
  /// Also gives a fresh press for each finger that has just landed.
  static std::set<Key> touched_keys();
};
