/*
 * Plays music in numbered slots, each of which remembers its voice, track and loop range.
 * `BGM_Step` has to be called regularly, because it is what takes a voice from the end of its
 * range back to the start. The controls first ask whether the slot's voice is playing and answer
 * false if not.
 */
#include "core/music/music.h"

#include <algorithm>
#include <array>

#include "platform/host/runtime.h"

namespace {

/// Above the effects, so that a burst of them never silences the music.
constexpr int music_priority = 1;

struct MusicSlot {
  Voice voice = Voice::none;
  Sound track;
  MusicLoop loop;
};

using MusicSlots = std::array<MusicSlot, music_slot_count>;

MusicSlots& slots() { return registry<MusicSlots>(); }

void keep_within_loop(const MusicSlot& slot) {
  const MusicLoop& loop = slot.loop;
  // A negative start or end means that there is no range to keep to.
  if (loop.start < 0 || loop.end < 0 || !audio().is_playing(slot.voice)) return;
  // What was played past the end is carried over, so the beat never slips.
  const double overrun = audio().position(slot.voice) - loop.end;
  // With a range from 10 to 50 and the voice at 50.02, it continues at 10.02.
  if (overrun >= 0) audio().set_position(slot.voice, loop.start + overrun);
}

}  // namespace

void BGM_Init() { slots() = {}; }

void BGM_Step() {
  for (const MusicSlot& slot : slots()) keep_within_loop(slot);
}

bool BGM_IsSlotValid(int slot) { return slot >= 0 && slot < music_slot_count; }
// The check comes before the indexing, so a bad slot never reaches the array.
Voice BGM_GetID(int slot) { return BGM_IsSlotValid(slot) ? slots()[slot].voice : Voice::none; }
Sound BGM_GetAudio(int slot) { return BGM_IsSlotValid(slot) ? slots()[slot].track : Sound(); }

bool BGM_IsPlaying(int slot) { return audio().is_playing(BGM_GetID(slot)); }
// A paused voice has to count as playing for this to be true; `BGM_Resume` relies on that.
bool BGM_IsPaused(int slot) { return BGM_IsPlaying(slot) && audio().is_paused(BGM_GetID(slot)); }

bool BGM_Play(int slot, Sound track, MusicLoop loop) {
  if (!BGM_IsSlotValid(slot) || !track) return false;
  // The slot is overwritten below, and after that the old voice could no longer be stopped through
  // it.
  BGM_Stop(slot);
  const Voice voice = audio().play(track, {.loop = loop.loop, .priority = music_priority});
  slots()[slot] = {voice, track, loop};
  return true;
}

bool BGM_Stop(int slot) {
  if (!BGM_IsPlaying(slot)) return false;
  // The slot keeps its record, so `BGM_GetAudio` still names the stopped track.
  audio().stop(BGM_GetID(slot));
  return true;
}

bool BGM_Pause(int slot) {
  if (!BGM_IsPlaying(slot) || BGM_IsPaused(slot)) return false;
  audio().pause(BGM_GetID(slot));
  return true;
}

bool BGM_Resume(int slot) {
  if (!BGM_IsPaused(slot)) return false;
  audio().resume(BGM_GetID(slot));
  return true;
}

bool BGM_SetPitch(int slot, double pitch) {
  if (!BGM_IsPlaying(slot)) return false;
  audio().set_pitch(BGM_GetID(slot), pitch);
  return true;
}

bool BGM_SetVolume(int slot, double volume, double frames) {
  // Negative frames count as 0 here, whereas `BGM_Fade` refuses them.
  return BGM_Fade(slot, volume, std::max(frames, 0.0));
}

bool BGM_Fade(int slot, double volume, double frames) {
  if (volume < 0 || frames < 0 || !BGM_IsPlaying(slot)) return false;
  // Turns frames into milliseconds: 30 frames at a game speed of 60 give 500.
  audio().set_gain(BGM_GetID(slot), volume, frames * 1000 / runtime().game_speed());
  return true;
}
