#pragma once

#include <memory>
#include <string>

#include "platform/base/geometry.h"

class Input;
struct GuiMapping;

enum class Video {
  window,     ///< A real window.
  offscreen,  ///< OpenGL, but no display is needed.
  none,       ///< No OpenGL. Draw handlers still run.
};

class Window {
 public:
  virtual ~Window() = default;

  /// The pixels that can be drawn on: the whole display in full screen.
  virtual Size size() const = 0;
  /// The size when not in full screen, in the desktop's units.
  virtual void set_size(Size size) = 0;
  virtual bool is_fullscreen() const = 0;
  virtual void set_fullscreen(bool fullscreen) = 0;
  /// Waits for the player to dismiss it; logged instead where there is no display.
  virtual void show_message(const std::string& text) = 0;

  /// Reports the waiting events to `input`. False once the player has closed the window.
  virtual bool poll(Input& input, const GuiMapping& gui) = 0;
  /// Shows the frame just drawn, without holding the game below `frames_per_second`.
  virtual void present(int frames_per_second) = 0;

 protected:
  static void log_message(const std::string& text);
};

struct WindowOptions {
  Video video = Video::window;
  std::string title;
  Size size;
  std::string icon_file;  ///< A PNG; empty for none.
};

/// Makes the window's OpenGL context current. Throws StartupError when there is no display or no
/// OpenGL 3.3.
std::unique_ptr<Window> open_window(const WindowOptions& options);

Window& window();
