#pragma once

#include <epoxy/gl.h>

#include <string>
#include <string_view>
#include <vector>

#include "platform/base/geometry.h"

class Canvas;

/// A fragment shader, linked to the one vertex shader.
class Program {
 public:
  /// Throws std::invalid_argument, with the compiler's words, for a source that does not compile.
  explicit Program(const std::string& fragment_source);
  Program(const Program&) = delete;
  ~Program();

  void use(const Canvas& target) const;

  /// Puts every uniform back to 0.
  void reset();
  /// A number takes `value.x`.
  void set(std::string_view name, Vec2 value);
  /// Has that sampler read `surface` rather than the picture being drawn.
  void set(std::string_view name, const Canvas* surface);

  /// The name of the sampler besides `u_texture`; empty if it has none.
  std::string_view second_sampler() const;
  const Canvas* second_surface() const { return second_surface_; }
  void forget(const Canvas& surface) {
    if (second_surface_ == &surface) second_surface_ = nullptr;
  }

 private:
  struct Uniform {
    std::string name;
    GLint location = 0;
    GLenum type = 0;
  };

  void list_uniforms();
  const Uniform* find(std::string_view name) const;

  GLuint id_;
  GLint projection_ = 0;
  std::vector<Uniform> uniforms_;
  const Canvas* second_surface_ = nullptr;
};
