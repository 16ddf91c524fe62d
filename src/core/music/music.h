// Background music, in six slots of one voice each. A function that answers false has done nothing:
// the slot is bad, or its voice is not in a state to obey.
#pragma once

#include "platform/audio/audio.h"

inline constexpr int music_slot_count = 6;
inline constexpr int room_music_slot = 0;
inline constexpr int battle_music_slot = 5;

struct MusicLoop {
  bool loop = true;
  /// In seconds. With both at 0 or more, the track jumps back from the one to the other.
  double start = -1;
  double end = -1;
};

void BGM_Init();
/// Keeps the loop points in force; once a frame.
void BGM_Step();

bool BGM_IsSlotValid(int slot);
/// The slot remembers both after its track has stopped.
Voice BGM_GetID(int slot);
Sound BGM_GetAudio(int slot);

bool BGM_Play(int slot, Sound track, MusicLoop loop = {});
bool BGM_Stop(int slot);
bool BGM_Pause(int slot);
bool BGM_Resume(int slot);
/// A paused track counts as playing.
bool BGM_IsPlaying(int slot);
bool BGM_IsPaused(int slot);

bool BGM_SetPitch(int slot, double pitch);
/// At once for 0 frames or fewer.
bool BGM_SetVolume(int slot, double volume, double frames = 0);
bool BGM_Fade(int slot, double volume, double frames);
