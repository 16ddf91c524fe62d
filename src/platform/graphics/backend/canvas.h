#pragma once

#include <epoxy/gl.h>

#include "platform/base/geometry.h"
#include "platform/graphics/picture.h"

/// A texture whose content is undefined at first, left bound. The caller deletes it.
GLuint make_texture(Size size, GLint format);

/// Something to draw into: a surface or the window.
class Canvas {
 public:
  enum class Kind {
    translucent,
    opaque,
    window,         ///< OpenGL's own framebuffer.
    hidden_window,  ///< Stands in for the window where the context has none.
    no_pixels,      ///< Without video: only its size is known.
  };

  /// Black at first, and transparent if it can be.
  Canvas(Size size, Kind kind);
  Canvas(const Canvas&) = delete;
  ~Canvas();

  Size size() const { return size_; }
  Rect area() const { return Rect::sized(0, 0, size_.width, size_.height); }
  bool is_opaque() const { return kind_ != Kind::translucent; }
  /// A window keeps its bottom row first, and a surface its top row.
  bool is_window() const { return kind_ == Kind::window || kind_ == Kind::hidden_window; }
  GLuint texture() const { return texture_; }

  /// In pixels: outside this, all is transparent.
  Rect ink() const { return is_opaque() ? area() : ink_; }
  void set_ink(Rect ink) const { ink_ = ink; }

  /// Makes it what OpenGL draws into and reads from.
  void bind() const;
  Picture read() const;

 private:
  Size size_;
  Kind kind_;
  mutable Rect ink_;  ///< Changes as the pixels do, which a const canvas allows.
  GLuint texture_ = 0;
  GLuint framebuffer_ = 0;
};
