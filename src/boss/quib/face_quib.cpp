#include "assets/sprites.h"
#include "boss/quib/quib_frames.h"
#include "text/face.h"

/// Quib's portrait beside a text: {face 1}. An emotion is the head frame of that number.
class face_quib : public face {
  INSTANCE_CLASS(face_quib, face);

  void on_create() override;

 protected:
  /// At one size, whatever the typer's scale.
  void draw_portrait() override { draw::sprite(image, image_frame, {x + 10, y + 14, 0.7, 0.7}); }
};

DEFINE_CLASS(face_quib);

void face_quib::on_create() {
  Parent::on_create();
  constexpr int emotions = static_cast<int>(QuibHead::downcast) + 1;
  idle_sprite.assign(emotions, spr_quib_head);
  idle_speed.assign(emotions, 0);
  idle_image.clear();
  for (int emotion = 0; emotion < emotions; ++emotion) idle_image.push_back(emotion);

  // A mask does not move its lips.
  talk_sprite = idle_sprite;
  talk_image = idle_image;
  talk_speed = idle_speed;
}
