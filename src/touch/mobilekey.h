#pragma once

#include <set>

#include "platform/scene/define_class.h"

/// Fixed touch zones: a d-pad on the left, columns for C, X and Z on the right, and F2 in the
/// corner. While they exist they own those keys, and release any that no finger holds.
class mobilekey : public Instance {
  INSTANCE_CLASS(mobilekey, Instance);

  void on_create() override;
  void on_step() override;
  void on_draw_gui_end() override;
  void on_destroy() override;

 private:
  /// Also gives a fresh press for each finger that has just landed.
  static std::set<Key> touched_keys();

  std::set<Key> held_;
};
