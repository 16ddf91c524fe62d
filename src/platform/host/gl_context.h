#pragma once

#include <SDL_video.h>

#include "platform/host/window.h"

/// An OpenGL 3.3 context, current for as long as it lives, and all that it stands on: the driver
/// and, on the desktop, the window that shows the context.
///
/// Every program draws through one of these, so the order in which the parts are let go is kept
/// here alone: the context, then the window, then the driver. The driver ends its threads (a
/// software renderer keeps two for each core) only when it is closed. One left open would keep
/// them running while the process exits, and the leak check at exit would have to stop them.
class GlContext {
 public:
  /// For `Video::window` or `Video::offscreen`. Throws StartupError when there is no display or no
  /// OpenGL 3.3.
  explicit GlContext(const WindowOptions& options);
  GlContext(const GlContext&) = delete;
  ~GlContext();

  /// Null offscreen.
  SDL_Window* window() const { return window_; }

 private:
  void open(const WindowOptions& options);
  void close();

  bool offscreen_;
  void* display_ = nullptr;  ///< EGL's, offscreen.
  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
};
