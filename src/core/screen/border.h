#pragma once

#include "core/screen/game_area.h"
#include "platform/scene/define_class.h"

struct GuiMapping;

/// Puts the game on the window, inside a decorative picture or alone, and lines the GUI layer up
/// with it.
class border : public Instance {
  INSTANCE_CLASS(border, Instance);

  bool _enabled = false;
  Sprite _sprite;
  Sprite _sprite_previous;  ///< Shows through while `_sprite` fades in.
  double _alpha = 1;
  bool blur = true;  ///< An enlarged, blurred copy of the game shows behind it.
  double var_blur_amount = 1;
  double var_resolution_x = game_size.width;
  double var_resolution_y = game_size.height;

  void on_create() override;
  void on_step() override;
  void on_post_draw() override;

 private:
  void draw_pictures(const GuiMapping& frame) const;
  void draw_blurred_copy(const GuiMapping& frame);

  Surface surf;
};

/// Also gives the window the size that goes with it.
void Border_SetEnabled(bool enabled, bool blur = false);
bool Border_IsEnabled();
Sprite Border_GetSprite();
void Border_SetSprite(Sprite sprite, bool fade = true, double frames = 60);
