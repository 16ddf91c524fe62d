// Effects that draw the whole picture again.
#pragma once

#include <array>

#include "core/screen/game_area.h"
#include "platform/scene/define_class.h"

enum class ColorChannel { r, g, b };

/// The battle's blur, bloom, tint and colour split. It covers whatever the GUI layer has drawn
/// beneath it. A pass that would change nothing is skipped, so they can all stay switched on.
class obj_effect : public Instance {
  INSTANCE_CLASS(obj_effect, Instance);

  bool on = true;
  bool blur = false;  ///< With `bloom`, it softens only the glow.
  bool bloom = false;
  bool rgb = true;  ///< The colour split, which also overrules the tint.
  double var_blur_amount = 2;
  double var_bloom_intensity = 0;
  double var_resolution_x = game_size.width;
  double var_resolution_y = game_size.height;
  double r = 255, g = 255, b = 255;  ///< The tint.

  double size = 0;   ///< How far the split pushes two channels apart, each its own way.
  double angle = 0;  ///< Clockwise, unlike every other angle.
  ColorChannel rgb_mode = ColorChannel::b;  ///< The channel that stays in place.
  /// The tints of the three copies. They follow `rgb_mode` one frame late.
  std::array<Color, 3> color{};

  void on_create() override;
  void on_draw_gui() override;

 private:
  SurfaceId processed_picture();
  SurfaceId blurred_picture();
  void draw_split(SurfaceId picture) const;

  Surface surf_blur;
  Surface surf_blur_v;
  Surface surf_bloom;
};

/// Blurs the room and clears up again. A second one gives way to the first.
class obj_effect_blur : public Instance {
  INSTANCE_CLASS(obj_effect_blur, Instance);
  enum Alarm { start_clearing, finish };
  static constexpr int forever = -1;

  double var_blur_amount = 1;
  double var_resolution_x = game_size.width;
  double var_resolution_y = game_size.height;
  int duration = 30;  ///< In frames, or `forever`.

  void on_create() override;
  void on_alarm(int alarm) override;
  void on_step() override;
  void on_draw() override;

 private:
  Surface final_surface;
};

/// A glow over everything, until the alarm that its creator sets.
class obj_effect_bloom : public Instance {
  INSTANCE_CLASS(obj_effect_bloom, Instance);
  enum Alarm { finish };

  double sity = 1;   ///< The glow's intensity.
  double sizze = 1;  ///< Its spread.

  void on_create() override;
  void on_alarm(int /*alarm*/) override { destroy(); }
  void on_draw_gui() override;
};
