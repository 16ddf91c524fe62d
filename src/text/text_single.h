#pragma once

#include <string>

#include "platform/scene/define_class.h"

/// Markup may store higher numbers too, which draw as the glyph last stood.
enum class TextEffect { none = -1, jitter = 0, color_split = 1 };

/// A glyph: one typed letter, whose box has its top-left corner at x, y, or one sprite frame.
class text_single : public Instance {
  INSTANCE_CLASS(text_single, Instance);

  std::string text;
  Font font;
  Sprite sprite;
  double sprite_image = 0;
  double scale_x = 1;
  double scale_y = 1;
  double angle = 0;

  CornerColors color_text = all_corners(Color::white);
  CornerColors color_shadow = {rgb(41, 41, 87), rgb(41, 41, 87), rgb(3, 3, 125), rgb(3, 3, 125)};
  CornerColors color_outline = all_corners(rgb(110, 110, 110));
  bool shadow = false;
  bool outline = false;
  double shadow_x = 1;  ///< Times the scale.
  double shadow_y = 1;
  double alpha = 1;  ///< Multiplies each of the three below.
  double alpha_text = 1;
  double alpha_shadow = 1;
  double alpha_outline = 1;

  TextEffect effect = TextEffect::jitter;
  bool rainbow = false;
  double color = 0;  ///< How far the rainbow has drifted.
  bool gui = true;
  SurfaceId surface_target = SurfaceId::none;

  double _offset_x = 0, _offset_y = 0;      ///< The jitter; that of the red copy in a colour split.
  double _offset_xx = 0, _offset_yy = 0;    ///< Of the blue copy.
  double _offset_xxx = 0, _offset_yyy = 0;  ///< Of the green copy.
  bool _effect_shook = false;

  void on_create() override;
  void on_step() override;
  void on_pre_draw() override;
  void on_draw() override;
  void on_draw_gui() override;

 private:
  void shake();
  void cycle_hues();
  void draw_glyph() const;
  void draw_layers(Vec2 at, Color filter) const;
  void draw_outline(Vec2 at, Color filter) const;
  void draw_letter(Vec2 at, CornerColors colors, Color filter, double opacity) const;
};
