#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/scene/population.h"
#include "platform/scene/room.h"
#include "platform/scene/view.h"

/// The current room, what stands in it, and the passes that make up a frame.
class Scene {
 public:
  Scene(const std::vector<RoomDefinition>& rooms, Size game_size);

  Room room() const { return current_->definition.room; }
  Size room_size() const { return current_->definition.size; }
  /// None when the game has no such room.
  Room find_room(std::string_view name) const;
  Room find_room(int number) const;
  /// The change takes place once End Step has run; the current room starts afresh. False when the
  /// game has no such room.
  bool go_to(Room room);
  /// A room that is left while persistent is found again as it was.
  void set_room_persistent(bool persistent) { current_->persistent = persistent; }

  View& view() { return view_; }
  /// The room position under a point of the GUI layer, such as the mouse.
  Vec2 to_room(Vec2 gui_point) const { return view_.to_room(gui_point, game_size_); }
  Population& population() { return population_; }
  /// The number of the frame that is running, counted from 1.
  std::int64_t frame() const { return frame_; }

  // The frame loop's side.
  void start_game();
  /// From the previous positions to End Step.
  void step();
  /// From the sprite animation to the end of the GUI layer. False when drawing is switched off.
  bool animate_and_draw(Size window_size);
  /// Makes the change that `go_to` asked for. False when there is none.
  bool change_room();
  void end_game();

 private:
  struct RoomState {
    RoomDefinition definition;
    bool persistent = false;
    bool is_put_away = false;
    Population::Owned put_away = {};
    std::int64_t left_in_frame = 0;
  };

  void raise_input_events();
  void raise_contact_events();
  void draw(Size window_size);
  void leave_room(bool keep);
  void enter_room(RoomState& room);

  Size game_size_;
  Population population_;
  std::vector<RoomState> rooms_;
  RoomState* current_ = nullptr;
  RoomState* next_ = nullptr;
  View view_;
  std::int64_t frame_ = 0;
};

Scene& scene();
