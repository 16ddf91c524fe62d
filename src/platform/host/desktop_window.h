#pragma once

#include <SDL_video.h>

#include <optional>

#include "platform/host/gamepads.h"
#include "platform/host/gl_context.h"
#include "platform/host/keyboard.h"
#include "platform/host/pointers.h"
#include "platform/host/window.h"

/// The real window, and the devices that the player holds.
class DesktopWindow : public Window {
 public:
  explicit DesktopWindow(const WindowOptions& options);

  Size size() const override;
  void set_size(Size size) override;
  bool is_fullscreen() const override;
  void set_fullscreen(bool fullscreen) override;
  void show_message(const std::string& text) override;

  bool poll(Input& input, const GuiMapping& gui) override;
  void present(int frames_per_second) override;

 private:
  Size size_in_points() const;
  SDL_Window* sdl_window() const { return gl_.window(); }

  // The devices close before the window and the driver, which they need.
  GlContext gl_;
  Keyboard keyboard_;
  Pointers pointers_;
  Gamepads gamepads_;
  std::optional<bool> waits_for_display_;
};
