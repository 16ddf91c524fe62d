/*
 * Each guard's `Scope` base saves the painter's state before the guard's own constructor changes a
 * part of it, and the base's destructor puts the state back. Guards therefore have to end in the
 * reverse order of their making, as local variables do. Without an active painter they change
 * nothing.
 */
#include "platform/graphics/draw_state.h"

#include "platform/graphics/backend/graphics_state.h"

namespace draw {
namespace {

Program* edit(Shader shader) {
  Painter* painter = active_painter();
  return painter ? painter->edit(shader) : nullptr;
}

}  // namespace

Scope::Scope() {
  if (Painter* painter = active_painter()) painter->save_state();
}

Scope::~Scope() {
  if (Painter* painter = active_painter()) painter->restore_state();
}

Into::Into(SurfaceId surface) {
  Painter* painter = active_painter();
  if (!painter) return;
  if (const Canvas* canvas = graphics().state().find(surface)) {
    painter->state.target = canvas;
    // The old transform belonged to the old target, so it is dropped for the surface's own pixels.
    painter->state.to_target = {};
  }
}

Blending::Blending(Blend blend) {
  if (Painter* painter = active_painter()) painter->state.blend = blend;
}

Writing::Writing(Channels channels) {
  if (Painter* painter = active_painter()) painter->state.channels = channels;
}

InSpace::InSpace(Space space) {
  const Graphics::State& frame = graphics().state();
  if (!frame.painter) return;
  DrawState& state = frame.painter->state;
  if (space == Space::pixels) {
    state.to_target = {};
  } else {
    const bool on_window = state.target && state.target->is_window();
    // On the window, a room point goes through the view to a game pixel and then through the GUI
    // mapping to a window pixel.
    state.to_target = on_window ? frame.gui.after(frame.view) : frame.view;
  }
}

Shading::Shading(Shader shader) : shader_(shader) {
  if (Program* program = edit(shader)) {
    // The program outlives this scope, so values set in an earlier one must be cleared.
    program->reset();
    active_painter()->state.shader = program;
  }
}

void Shading::set(std::string_view uniform, double value) const {
  set(uniform, Vec2{value, value});
}

void Shading::set(std::string_view uniform, Vec2 value) const {
  if (Program* program = edit(shader_)) program->set(uniform, value);
}

void Shading::set(std::string_view sampler, SurfaceId surface) const {
  if (Program* program = edit(shader_)) program->set(sampler, graphics().state().find(surface));
}

}  // namespace draw
