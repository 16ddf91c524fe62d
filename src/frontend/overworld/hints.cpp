/*
 * Applies a room's settings for music, border and zoom, from the alarm that the base class sets.
 */
#include "frontend/overworld/hints.h"

#include "core/music/music.h"
#include "core/screen/border.h"
#include "core/screen/camera.h"
#include "platform/scene/instances.h"

DEFINE_CLASS(hint);
DEFINE_CLASS(hint_bgm, bgm_slot, pitch);
DEFINE_CLASS(hint_border);
DEFINE_CLASS(hint_half_size);
DEFINE_CLASS(hint_landmark, landmark_id);

void hint_bgm::apply() {
  // A track already playing in the slot keeps its pitch too, even where this marker names another.
  if (!bgm || (BGM_IsPlaying(bgm_slot) && BGM_GetAudio(bgm_slot) == bgm)) return;
  BGM_Play(bgm_slot, bgm);
  BGM_SetPitch(bgm_slot, pitch);
}

void hint_border::apply() {
  if (Border_GetSprite() != sprite) Border_SetSprite(sprite);
}

void hint_half_size::apply() { the<camera>().scale_x = the<camera>().scale_y = 2; }
