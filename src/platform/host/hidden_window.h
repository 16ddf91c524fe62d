/*
 * Stands in for a window with plain values: size and fullscreen are merely remembered, messages go
 * to the log, no input arrives and no frame is shown.
 */
#pragma once

#include <optional>

#include "platform/host/gl_context.h"
#include "platform/host/window.h"

/// A window that nobody sees and that needs no display, with OpenGL or without.
class HiddenWindow : public Window {
 public:
  explicit HiddenWindow(const WindowOptions& options) : size_(options.size) {
    if (options.video == Video::offscreen) gl_.emplace(options);
  }

  // Fullscreen only masks the set size: 640 by 480 reads as 1920 by 1080 meanwhile, and as 640 by
  // 480 again afterwards.
  Size size() const override { return fullscreen_ ? screen_size : size_; }
  void set_size(Size size) override { size_ = size; }
  bool is_fullscreen() const override { return fullscreen_; }
  void set_fullscreen(bool fullscreen) override { fullscreen_ = fullscreen; }
  void show_message(const std::string& text) override { log_message(text); }

  bool poll(Input&, const GuiMapping&) override { return true; }
  void present(int) override {}

 private:
  static constexpr Size screen_size{1920, 1080};

  std::optional<GlContext> gl_;
  Size size_;
  bool fullscreen_ = false;
};
