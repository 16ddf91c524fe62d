// The input demo: records the states of some actions with the random seed, and plays them back so
// that the run repeats. The recording is kept in `demo_recording_flag`. A function that answers
// false has done nothing.
#pragma once

#include <optional>

#include "core/input/actions.h"

void Demo_Init();
void Demo_Uninit();

// The list of actions to record. It cannot change during a recording.
bool Demo_AddInput(InputAction action);
bool Demo_RemoveInput(InputAction action);
bool Demo_ClearInput();
std::optional<InputAction> Demo_GetInput(int position);
int Demo_GetInputNumber();

/// False while a recording or a playback runs.
bool Demo_StartRecording();
/// Stores the recording, in place of an earlier one.
bool Demo_StopRecording();
bool Demo_PauseRecording();
bool Demo_ResumeRecording();
bool Demo_IsRecording();
bool Demo_IsRecordingPaused();

/// Also false when no whole recording is stored.
bool Demo_StartPlaying();
/// Until then, the actions keep the states of the last frame played.
bool Demo_StopPlaying();
bool Demo_PausePlaying();
bool Demo_ResumePlaying();
bool Demo_IsPlaying();
bool Demo_IsPlayingPaused();
