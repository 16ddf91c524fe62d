#pragma once

#include <vector>

#include "platform/scene/define_class.h"

/// A speaking portrait. A child fills the tables, one entry an emotion, after the base's
/// `on_create`.
class face : public Instance {
  INSTANCE_CLASS(face, Instance);

  int face_id = -1;  ///< What {face_link} finds it by.
  int emotion = 0;
  bool talking = false;
  bool gui = false;

  std::vector<Sprite> idle_sprite = {Sprite{}};
  std::vector<double> idle_image = {0};
  std::vector<double> idle_speed = {0};
  std::vector<Sprite> talk_sprite = {Sprite{}};
  std::vector<double> talk_image = {1};
  std::vector<double> talk_speed = {0.5};

  int _emotion_previous = -1;
  bool _talking_previous = false;

  void on_create() override;
  void on_end_step() override;
  void on_draw() override;
  void on_draw_gui() override;

 protected:
  /// Runs in the layer that `gui` names, and only while there is an `image`.
  virtual void draw_portrait() { draw_self(); }
};
