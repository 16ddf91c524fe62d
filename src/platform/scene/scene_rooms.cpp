// How the game starts, changes room and ends.
#include <utility>

#include "platform/scene/scene.h"

// `current_` and `next_` point into `rooms_`, so the vector must not grow after this. At least one
// room is needed, as `at` throws on an empty list.
Scene::Scene(const std::vector<RoomDefinition>& rooms, Size game_size) : game_size_(game_size) {
  for (const RoomDefinition& definition : rooms) rooms_.push_back({.definition = definition});
  current_ = &rooms_.at(0);
}

Room Scene::find_room(std::string_view name) const {
  const Room found = find_room(stable_number(name));
  // The lookup goes by number, so the name is compared as well in case another room's name gives
  // the same number.
  return found.name == name ? found : Room{};
}

Room Scene::find_room(int number) const {
  for (const RoomState& state : rooms_) {
    if (state.definition.room.number() == number) return state.definition.room;
  }
  return {};
}

bool Scene::go_to(Room room) {
  for (RoomState& state : rooms_) {
    if (state.definition.room != room) continue;
    // Only a note is made here, so the last successful call before the change wins.
    next_ = &state;
    return true;
  }
  return false;
}

void Scene::start_game() {
  enter_room(rooms_.front());
  for (Instance& instance : population_.everyone()) instance.on_game_start();
  for (Instance& instance : population_.everyone()) instance.on_room_start();
  // A first room that only sets things up and leaves is never stepped.
  change_room();
}

bool Scene::change_room() {
  if (!next_) return false;
  // The request is cleared before any event runs, so a `go_to` made in a clean-up or room start is
  // kept for the next change.
  RoomState& next = *std::exchange(next_, nullptr);
  // Going to the current room never keeps it, even when persistent, so it is cleaned up and
  // populated again.
  leave_room(current_->persistent && &next != current_);
  enter_room(next);
  for (Instance& instance : population_.everyone()) instance.on_room_start();
  return true;
}

void Scene::leave_room(bool keep) {
  if (keep) {
    current_->put_away = population_.put_away();
    current_->is_put_away = true;
    current_->left_in_frame = frame_;
    return;
  }
  // A clean-up may itself create something, which must not reach the next room.
  for (bool any_left = true; std::exchange(any_left, false);) {
    for (Instance& instance : population_.everyone()) {
      if (instance.persistent) continue;
      // Marking it before its event means that the next round, which looks for newly created
      // instances, does not meet it again.
      population_.retire(instance);
      instance.on_cleanup();
      any_left = true;
    }
  }
  population_.sweep();
}

void Scene::enter_room(RoomState& room) {
  current_ = &room;
  // The view is reset before the room is populated, so settings made there last.
  view_ = View();
  view_.width = game_size_.width;
  view_.height = game_size_.height;
  // Alarms count in frames: a room left in frame 100 and entered in frame 250 has its alarms put
  // off by 150.
  if (std::exchange(room.is_put_away, false)) {
    for (const auto& instance : room.put_away)
      instance->postpone_alarms(frame_ - room.left_in_frame);
    population_.bring_back(std::exchange(room.put_away, {}));
  } else if (room.definition.populate) {
    room.definition.populate();
  }
}

void Scene::end_game() {
  for (Instance& instance : population_.everyone()) instance.on_game_end();
  // Rooms that were put away come back so that their instances get a clean-up too. They return
  // after the game end event and so do not receive it. Clearing `persistent` then lets
  // `leave_room` take everything.
  for (RoomState& room : rooms_) {
    if (room.is_put_away) population_.bring_back(std::exchange(room.put_away, {}));
  }
  for (Instance& instance : population_.everyone()) instance.persistent = false;
  leave_room(false);
}
