// Markers that a room holds to say how it sounds and looks, and where the player arrives.
#pragma once

#include "platform/scene/define_class.h"

/// Acts once, a frame after it is made, when the room has given it its values.
class hint : public Instance {
  INSTANCE_CLASS(hint, Instance);

  void on_create() override { set_alarm(0, 1); }
  void on_alarm(int /*alarm*/) override { apply(); }

 protected:
  virtual void apply() {}
};

/// The room's music. A track that is playing already runs on.
class hint_bgm : public hint {
  INSTANCE_CLASS(hint_bgm, hint);

  int bgm_slot = 0;
  Sound bgm;
  double pitch = 1;

 protected:
  void apply() override;
};

/// The picture round the game area.
class hint_border : public hint {
  INSTANCE_CLASS(hint_border, hint);

  Sprite sprite;

 protected:
  void apply() override;
};

/// Zooms out, so that the room is drawn at half size.
class hint_half_size : public hint {
  INSTANCE_CLASS(hint_half_size, hint);

 protected:
  void apply() override;
};

/// Where a warp that names its id puts the player.
class hint_landmark : public Instance {
  INSTANCE_CLASS(hint_landmark, Instance);

  int landmark_id = -1;
};
