/*
 * Gathers quads that share one state and draws them with a single call. Batch::add collects them,
 * and flush sends them off when the state changes, the batch is full or a quad reads the canvas it
 * draws on. Until then they exist only in memory, so a canvas's pixels lag behind what was added,
 * though its ink is already up to date. The ink bounds what has been drawn, which lets clear erase
 * less.
 */
#include "platform/graphics/backend/batch.h"

#include <cmath>
#include <cstddef>

#include "platform/graphics/backend/ink.h"

namespace {

/// As many as 16-bit indices can reach.
constexpr std::size_t max_quads = 0x10000 / 4;

GLuint make_sampler(GLint filter) {
  GLuint sampler = 0;
  glGenSamplers(1, &sampler);
  glSamplerParameteri(sampler, GL_TEXTURE_MIN_FILTER, filter);
  glSamplerParameteri(sampler, GL_TEXTURE_MAG_FILTER, filter);
  glSamplerParameteri(sampler, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glSamplerParameteri(sampler, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  return sampler;
}

// Leaves the buffer bound, which the constructor counts on for the uploads and attributes that
// follow.
GLuint make_buffer(GLenum role) {
  GLuint buffer = 0;
  glGenBuffers(1, &buffer);
  glBindBuffer(role, buffer);
  return buffer;
}

void upload_quad_indices() {
  std::vector<GLushort> indices;
  for (std::size_t quad = 0; quad < max_quads; ++quad) {
    // Two triangles that share the diagonal from corner 1 to corner 2. The last quad, 16383, ends
    // at index 65535, the largest that fits.
    for (const int corner : {0, 1, 2, 2, 1, 3}) indices.push_back(quad * 4 + corner);
  }
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size() * sizeof(GLushort), indices.data(),
               GL_STATIC_DRAW);
}

void describe_attribute(GLuint location, GLint count, GLenum type, std::size_t offset) {
  glEnableVertexAttribArray(location);
  // Types other than float are normalised, so a colour byte of 255 reaches the shader as 1.0.
  glVertexAttribPointer(location, count, type, type != GL_FLOAT, sizeof(Vertex),
                        reinterpret_cast<const void*>(offset));
}

void apply(Blend blend) {
  if (blend == Blend::off) return glDisable(GL_BLEND);
  GLenum kept_of_target = GL_ONE_MINUS_SRC_ALPHA;
  if (blend == Blend::additive) kept_of_target = GL_ONE;
  if (blend == Blend::max) kept_of_target = GL_ONE_MINUS_SRC_COLOR;
  glEnable(GL_BLEND);
  // Alpha is added in full instead of being weighted by itself. Half-opaque paint on an empty
  // canvas thus leaves an alpha of 0.5, not 0.25.
  glBlendFuncSeparate(GL_SRC_ALPHA, kept_of_target, GL_ONE, kept_of_target);
}

void apply(Channels channels) {
  const bool color = channels != Channels::alpha_only;
  glColorMask(color, color, color, channels != Channels::color_only);
}

/// In whole pixels.
Rect bounds_of(const Quad& quad) {
  const auto [left, right] = std::minmax({quad[0].x, quad[1].x, quad[2].x, quad[3].x});
  const auto [top, bottom] = std::minmax({quad[0].y, quad[1].y, quad[2].y, quad[3].y});
  // Rounds outward, so that partly covered pixels count: 1.2 to 3.7 becomes 1 to 4.
  return {std::floor(left), std::floor(top), std::ceil(right), std::ceil(bottom)};
}

}  // namespace

Batch::Batch()
    : nearest_sampler_(make_sampler(GL_NEAREST)), smooth_sampler_(make_sampler(GL_LINEAR)) {
  glGenVertexArrays(1, &vertex_array_);
  // The vertex array remembers the index buffer and the attributes set below. flush binds neither
  // it nor the vertex buffer again, so both must still be bound when it draws.
  glBindVertexArray(vertex_array_);
  index_buffer_ = make_buffer(GL_ELEMENT_ARRAY_BUFFER);
  upload_quad_indices();
  vertex_buffer_ = make_buffer(GL_ARRAY_BUFFER);
  describe_attribute(0, 2, GL_FLOAT, offsetof(Vertex, x));
  describe_attribute(1, 2, GL_FLOAT, offsetof(Vertex, u));
  describe_attribute(2, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
  // Unit 1 keeps this sampler, while apply_state chooses unit 0's for each batch.
  glBindSampler(1, smooth_sampler_);
  glDisable(GL_DITHER);
}

Batch::~Batch() {
  glDeleteSamplers(1, &nearest_sampler_);
  glDeleteSamplers(1, &smooth_sampler_);
  glDeleteBuffers(1, &vertex_buffer_);
  glDeleteBuffers(1, &index_buffer_);
  glDeleteVertexArrays(1, &vertex_array_);
}

void Batch::add(const BatchState& state, const Quad& quad) {
  const Rect covered = common_part(bounds_of(quad), state.target->area());
  // A quad wholly off the canvas is dropped before it can break up the batch.
  if (is_empty(covered)) return;
  state.target->set_ink(around_both(state.target->ink(), covered));

  // Such a quad must see what the one before it drew, so each gets a draw call and a snapshot of
  // its own.
  const bool reads_own_result = state.texture == state.target->texture();
  if (state != state_ || reads_own_result || quads_.size() == max_quads) {
    // With no quads yet, flush returns before it touches `state_`, whose pointers may not be set.
    flush();
    state_ = state;
  }
  quads_.push_back(quad);
}

void Batch::clear(const Canvas& target, Channels channels, std::uint32_t color) {
  // Quads added earlier must be drawn before the clear, or they would land on top of it.
  flush();
  target.bind();
  // The colour mask limits glClear as well as drawing.
  apply(channels);
  // The lowest byte is red and the highest alpha: 0x80FF0000 is blue with an alpha of 128 / 255.
  const auto channel = [color](int index) { return (color >> 8 * index & 0xFF) / 255.0F; };
  glClearColor(channel(0), channel(1), channel(2), channel(3));
  const bool erases = channels != Channels::color_only && channel(3) == 0;
  if (erases && channels == Channels::alpha_only) {
    // Clearing some of the channels is as slow as drawing.
    const Rect ink = target.ink();
    // Outside the ink, alpha is already zero, so only the ink needs erasing.
    glScissor(ink.left, ink.top, ink.width(), ink.height());
    glEnable(GL_SCISSOR_TEST);
  }
  glClear(GL_COLOR_BUFFER_BIT);
  // Left on, the test would cut later drawing down to this rectangle.
  glDisable(GL_SCISSOR_TEST);
  target.set_ink(erases ? Rect{} : target.area());
}

void Batch::flush() {
  if (quads_.empty()) return;
  apply_state();
  glBufferData(GL_ARRAY_BUFFER, quads_.size() * sizeof(Quad), quads_.data(), GL_STREAM_DRAW);
  // Six indices for each quad. The null pointer is an offset into the bound index buffer.
  glDrawElements(GL_TRIANGLES, quads_.size() * 6, GL_UNSIGNED_SHORT, nullptr);
  quads_.clear();
  ++draw_calls_;
}

void Batch::apply_state() {
  const Canvas* second = state_.program->second_surface();
  // Both textures are settled before either is bound to its unit, because readable binds a texture
  // itself and would displace one.
  const GLuint second_texture = second ? readable(second->texture()) : 0;
  const GLuint texture = readable(state_.texture);
  glActiveTexture(GL_TEXTURE1);
  glBindTexture(GL_TEXTURE_2D, second_texture);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, texture);
  glBindSampler(0, state_.smooth ? smooth_sampler_ : nearest_sampler_);

  state_.target->bind();
  state_.program->use(*state_.target);
  apply(state_.blend);
  apply(state_.channels);
}

// OpenGL leaves undefined what a draw call reads from the texture that it writes.
GLuint Batch::readable(GLuint texture) {
  const Canvas& target = *state_.target;
  if (texture != target.texture()) return texture;
  const Size size = target.size();
  // The snapshot is kept from draw to draw and made again only when the size differs.
  if (!snapshot_ || snapshot_->size() != size) snapshot_.emplace(size, Canvas::Kind::translucent);
  // The copy below reads from the bound framebuffer, which therefore has to be the target's.
  target.bind();
  glBindTexture(GL_TEXTURE_2D, snapshot_->texture());
  glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 0, 0, size.width, size.height);
  return snapshot_->texture();
}
