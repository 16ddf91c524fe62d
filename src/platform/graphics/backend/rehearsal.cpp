/*
 * Lists combinations of target, program, texture and blending up front, then draws one of them per
 * call until none is left. With two game shaders the list holds 12 + 12 + 4 = 28 ways, so it takes
 * 28 calls.
 */
#include "platform/graphics/backend/rehearsal.h"

namespace {

/// It has no area, but is not so empty that the batch would drop it.
constexpr Quad sliver{{{0, 0}, {0, 0}, {1, 1}, {1, 1}}};

}  // namespace

Rehearsal::Rehearsal(Programs& programs, GLuint atlas_page, const Canvas& game,
                     const Canvas& window)
    : programs_(programs) {
  const Program* plain = &programs.plain;
  const GLuint surface = surface_.texture();
  for (const Canvas* target : {&game, &surface_, &window}) {
    for (const Blend blend : {Blend::normal, Blend::off}) {
      ways_.push_back({target, &programs.flat, atlas_page, false, blend});
    }
    // The fields left out keep their defaults: no smoothing, normal blending and all channels.
    ways_.push_back({target, plain, atlas_page});
    ways_.push_back({target, plain, surface});
  }
  for (const GLuint picture : {game.texture(), surface}) {
    for (const Blend blend : {Blend::off, Blend::max}) {
      ways_.push_back({&window, plain, picture, false, blend});
      ways_.push_back({&window, &programs.sharp, picture, true, blend});
    }
    for (const Program& shader : programs.of_game()) {
      // Smoothing is on because Painter turns it on whenever a game shader paints a surface.
      ways_.push_back({&surface_, &shader, picture, true, Blend::off});
    }
  }
  ways_.push_back({&game, plain, atlas_page, false, Blend::additive});
  ways_.push_back({&surface_, plain, game.texture(), false, Blend::off});
  ways_.push_back({&surface_, plain, atlas_page, false, Blend::off, Channels::alpha_only});
  ways_.push_back({&surface_, plain, surface, false, Blend::normal, Channels::alpha_only});
}

void Rehearsal::run_next(Batch& batch) {
  if (next_ == ways_.size()) return;
  for (Program& shader : programs_.of_game()) shader.set(shader.second_sampler(), &surface_);
  batch.add(ways_[next_++], sliver);
  // Sent at once, so that each way gets its own draw call and is drawn while the second samplers
  // still have surface_.
  batch.flush();
  programs_.forget(surface_);
}
