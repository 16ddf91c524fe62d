/*
 * Starts, pauses and stops recordings and playbacks, and keeps the list of actions to record. A
 * recorder gets a copy of that list with a fresh seed, while a player brings its own list from the
 * stored text. The deck objects do the work on each frame; these functions create them, flag them
 * or destroy them.
 */
#include "core/demo/demo.h"

#include <algorithm>
#include <utility>

#include "core/demo/demo_objects.h"
#include "core/flags/flags.h"
#include "platform/host/runtime.h"
#include "platform/scene/instances.h"

namespace {

struct DemoInputs {
  std::vector<InputAction> actions;
};

std::vector<InputAction>& listed_actions() { return registry<DemoInputs>().actions; }

bool fits_recording(InputAction action) {
  // An action and the count of actions are each stored in one byte. The number has to lie from 0
  // to 255, and a further action fits only while the list holds fewer than 255.
  const int number = static_cast<int>(action);
  return number >= 0 && number <= Recording::largest_byte &&
         Demo_GetInputNumber() < Recording::largest_byte;
}

bool stop(demo_deck* deck) {
  // Destroying a recorder is what stores its recording, and destroying a player gives the inputs
  // back.
  if (deck) deck->destroy();
  return deck != nullptr;
}

bool is_paused(const demo_deck* deck) { return deck && deck->_paused; }

bool set_paused(demo_deck* deck, bool paused) {
  // True only if the flag really changes, so pausing twice answers false the second time.
  return deck && std::exchange(deck->_paused, paused) != paused;
}

}  // namespace

void Demo_Init() { listed_actions().clear(); }
void Demo_Uninit() { listed_actions().clear(); }

bool Demo_AddInput(InputAction action) {
  if (Demo_IsRecording() || !fits_recording(action)) return false;
  if (std::ranges::count(listed_actions(), action) > 0) return false;
  listed_actions().push_back(action);
  return true;
}

bool Demo_RemoveInput(InputAction action) {
  return !Demo_IsRecording() && std::erase(listed_actions(), action) > 0;
}

bool Demo_ClearInput() {
  if (Demo_IsRecording()) return false;
  listed_actions().clear();
  return true;
}

std::optional<InputAction> Demo_GetInput(int position) {
  if (position < 0 || position >= Demo_GetInputNumber()) return {};
  return listed_actions()[position];
}

int Demo_GetInputNumber() { return static_cast<int>(listed_actions().size()); }

bool Demo_StartRecording() {
  // Asks for the base class, so a recorder or a player blocks the start, even while paused.
  if (any<demo_deck>()) return false;
  create<demo_recorder>().load({.seed = runtime().fresh_seed(), .actions = listed_actions()});
  return true;
}

bool Demo_StopRecording() { return stop(first<demo_recorder>()); }
bool Demo_PauseRecording() { return set_paused(first<demo_recorder>(), true); }
bool Demo_ResumeRecording() { return set_paused(first<demo_recorder>(), false); }
bool Demo_IsRecording() { return any<demo_recorder>(); }
bool Demo_IsRecordingPaused() { return is_paused(first<demo_recorder>()); }

bool Demo_StartPlaying() {
  if (any<demo_deck>()) return false;
  std::optional<Recording> recording = Recording::decode(Flag_GetText(demo_recording_flag));
  if (!recording) return false;
  create<demo_player>().load(std::move(*recording));
  return true;
}

bool Demo_StopPlaying() { return stop(first<demo_player>()); }
bool Demo_PausePlaying() { return set_paused(first<demo_player>(), true); }
bool Demo_ResumePlaying() { return set_paused(first<demo_player>(), false); }
bool Demo_IsPlaying() { return any<demo_player>(); }
bool Demo_IsPlayingPaused() { return is_paused(first<demo_player>()); }
