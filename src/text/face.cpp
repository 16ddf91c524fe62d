/*
 * Picks a portrait's image, frame and speed from its emotion tables at the end of a step, then
 * draws it in the one layer that gui selects.
 */
#include "text/face.h"

#include "assets/sprites.h"

DEFINE_CLASS(face, face_id, emotion, talking, gui, _emotion_previous, _talking_previous);

namespace {

template <class T>
T entry_or(const std::vector<T>& table, int emotion, T fallback) {
  return emotion >= 0 && emotion < std::ssize(table) ? table[emotion] : fallback;
}

}  // namespace

void face::on_create() { set_image_scale(2); }

void face::on_end_step() {
  // The previous emotion starts at -1, so the default emotion 0 still loads its image on the first
  // step; changing a table alone later does not.
  if (emotion == _emotion_previous && talking == _talking_previous) return;
  image = entry_or(talking ? talk_sprite : idle_sprite, emotion, spr_default);
  image_frame = entry_or(talking ? talk_image : idle_image, emotion, 0.0);
  image_speed = entry_or(talking ? talk_speed : idle_speed, emotion, 0.0);
  _emotion_previous = emotion;
  _talking_previous = talking;
}

void face::on_draw() {
  if (!gui && image) draw_portrait();
}

void face::on_draw_gui() {
  if (gui && image) draw_portrait();
}
