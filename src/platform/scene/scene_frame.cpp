// The order of a frame. Every timing in the game depends on it.
#include "platform/graphics/graphics.h"
#include "platform/input/input.h"
#include "platform/scene/collision.h"
#include "platform/scene/scene.h"

namespace {

void draw_each(InstanceRange<Instance> instances, void (Instance::*handler)()) {
  for (Instance& instance : instances) {
    // Visibility is read just before each call, so one instance's handler can still hide another
    // that comes later.
    if (instance.visible) (instance.*handler)();
  }
}

}  // namespace

// Each loop takes its range afresh, so an instance created in one stage joins in from the next.
// The previous positions are stored before any event can move something. Motion follows `on_step`,
// so a speed set there counts in the same frame, and the contact events then see the new
// positions.
void Scene::step() {
  ++frame_;
  for (Instance& instance : population_.everyone())
    instance.previous_position = instance.position();
  for (Instance& instance : population_.in_pass(Pass::begin_step)) instance.on_begin_step();
  for (Instance& instance : population_.everyone()) {
    if (instance.next_alarm_due_ <= frame_) instance.fire_alarms(frame_);
  }
  raise_input_events();
  for (Instance& instance : population_.in_pass(Pass::step)) instance.on_step();
  for (Instance& instance : population_.everyone()) instance.apply_motion();
  raise_contact_events();
  for (Instance& instance : population_.in_pass(Pass::end_step)) instance.on_end_step();
}

void Scene::raise_input_events() {
  for (Instance& instance : population_.in_pass(Pass::key_press)) {
    // The range skips the gone only between instances, so this test stops further keys from
    // reaching one that its own handler has destroyed.
    for (int code = 0; code < key_count && instance.exists(); ++code) {
      if (input().key(Key{code}).pressed) instance.on_key_press(Key{code});
    }
  }
  if (const auto tap = input().tap()) {
    for (Instance& instance : population_.in_pass(Pass::tap)) instance.on_tap(to_room(*tap));
  }
}

void Scene::raise_contact_events() {
  const Rect room_area = Rect::sized(0, 0, room_size().width, room_size().height);
  // These events come first, so an instance that destroys itself on leaving the room takes no part
  // in the collisions below.
  for (Instance& instance : population_.in_pass(Pass::outside_room)) {
    if (is_outside(instance, room_area)) instance.on_outside_room();
  }
  for (Instance& instance : population_.in_pass(Pass::collision)) {
    if (!instance.collides_with) continue;
    for (Instance& other : population_.family(*instance.collides_with)) {
      // The instance may have been destroyed by its last collision, while the inner range by
      // itself skips only the others. When two instances name each other's class, each gets its
      // own event, provided both still exist and overlap when their turn comes.
      if (!instance.exists()) break;
      if (&other != &instance && overlaps(instance, other)) instance.on_collision(other);
    }
  }
}

bool Scene::animate_and_draw(Size window_size) {
  for (Instance& instance : population_.everyone()) instance.animate();
  // The view moves before anything is drawn, so the picture shows the target where this frame's
  // step left it.
  view_.follow_target(room_size());
  const bool drawing = display().drawing;
  if (drawing) draw(window_size);
  // No loop over instances is running at this point, so the gone can be freed. It happens with
  // drawing switched off too, or they would pile up.
  population_.sweep();
  return drawing;
}

void Scene::draw(Size window_size) {
  graphics().begin_frame(window_size);
  draw_each(population_.in_pass(Pass::pre_draw), &Instance::on_pre_draw);

  graphics().begin_room(view_.area(), view_.angle, current_->definition.background);
  draw_each(population_.in_pass(Pass::draw_begin), &Instance::on_draw_begin);
  draw_each(population_.by_depth(Pass::draw), &Instance::on_draw);

  graphics().begin_window();
  if (display().automatic) {
    // The mapping is also stored for the GUI layer below. Without automatic drawing, that layer
    // uses whatever mapping was set before.
    const GuiMapping fit = display().gui = GuiMapping::fitting(game_size_, window_size);
    draw::surface(game_surface(), {fit.origin.x, fit.origin.y, fit.scale, fit.scale});
  }
  draw_each(population_.in_pass(Pass::post_draw), &Instance::on_post_draw);

  graphics().begin_gui(display().gui);
  draw_each(population_.by_depth(Pass::draw_gui), &Instance::on_draw_gui);
  draw_each(population_.by_depth(Pass::draw_gui_end), &Instance::on_draw_gui_end);
  graphics().end_frame();
}
