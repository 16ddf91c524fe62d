/*
 * Makes textures and framebuffers to draw into, and reads their pixels back as pictures. The
 * window and no-video kinds own no OpenGL objects: their framebuffer stays 0, so bind() reaches
 * the context's own one. Creating a surface or reading a canvas leaves it bound, so whoever draws
 * next must bind its own target.
 */
#include "platform/graphics/backend/canvas.h"

#include <algorithm>

namespace {

void flip_rows(Picture& picture) {
  const int row_bytes = picture.size.width * Picture::bytes_per_pixel;
  for (int top = 0, bottom = picture.size.height - 1; top < bottom; ++top, --bottom) {
    std::uint8_t* row = picture.pixel(0, top);
    std::swap_ranges(row, row + row_bytes, picture.pixel(0, bottom));
  }
}

}  // namespace

GLuint make_texture(Size size, GLint format) {
  GLuint texture = 0;
  glGenTextures(1, &texture);
  glBindTexture(GL_TEXTURE_2D, texture);
  // Only level 0 is ever filled. With the default maximum, a mipmapping filter would find the
  // texture incomplete.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
  glTexImage2D(GL_TEXTURE_2D, 0, format, size.width, size.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
               nullptr);
  return texture;
}

Canvas::Canvas(Size size, Kind kind) : size_(size), kind_(kind) {
  if (kind == Kind::window || kind == Kind::no_pixels) return;
  texture_ = make_texture(size, is_opaque() ? GL_RGB8 : GL_RGBA8);
  glGenFramebuffers(1, &framebuffer_);
  bind();
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_, 0);
  // glClear obeys the colour mask, so a channel masked by earlier drawing would stay undefined.
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  glClearColor(0, 0, 0, 0);
  glClear(GL_COLOR_BUFFER_BIT);
}

Canvas::~Canvas() {
  if (!texture_) return;
  glDeleteFramebuffers(1, &framebuffer_);
  glDeleteTextures(1, &texture_);
}

void Canvas::bind() const {
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glViewport(0, 0, size_.width, size_.height);
}

Picture Canvas::read() const {
  Picture picture = Picture::blank(size_);
  bind();
  glReadPixels(0, 0, size_.width, size_.height, GL_RGBA, GL_UNSIGNED_BYTE, picture.rgba.data());
  // glReadPixels starts with the lowest row, which is a surface's top but a window's bottom.
  if (is_window()) flip_rows(picture);
  return picture;
}
